/*
 * Checks InfoFormKeyDown on a bare SetupState. Other keys leave expertMenuVisible false,
 * kExpertMenuKey sets it, and Escape does not clear it.
 */
#include <gtest/gtest.h>

#include "model/setup_state.h"
#include "platform/expert_menu.h"

TEST(ExpertMenuKey, OnlyTheDesignatedKeyRevealsTheSystemMenuAndNothingHidesIt) {
  SetupState state;
  InfoFormKeyDown(state, Qt::Key_S);
  InfoFormKeyDown(state, Qt::Key_F11);
  EXPECT_FALSE(state.expertMenuVisible);
  InfoFormKeyDown(state, kExpertMenuKey);
  EXPECT_TRUE(state.expertMenuVisible);
  InfoFormKeyDown(state, Qt::Key_Escape);
  EXPECT_TRUE(state.expertMenuVisible);
}
