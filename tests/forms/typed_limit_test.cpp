#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <functional>

#include "forms/form_controls.h"

// The edits' typing limit: a text set from code shows whole, the user can
// shorten it or take out what the edit would not admit, but never type or
// paste past the limit or add a character it does not admit.
namespace {

struct Step {
  const char* keys;  // typed one by one; '<' is Backspace
  const char* shows;
};

struct Case {
  const char* name;
  int limit;
  bool refuseX;  // the edit does not admit 'x'
  const char* stored;
  std::vector<Step> steps;
};

void Type(QLineEdit* edit, const char* keys) {
  for (const char* k = keys; *k; ++k) {
    if (*k == '<')
      QTest::keyClick(edit, Qt::Key_Backspace);
    else
      QTest::keyClicks(edit, QString(QChar(*k)));
  }
}

TEST(TypedLimit, LimitsWhatIsTypedNotWhatIsShown) {
  const Case cases[] = {
      {"typing stops at the limit", 3, false, "", {{"1234", "123"}, {"<9", "129"}}},
      {"a longer stored text can only shrink", 3, false, "12345",
       {{"<", "1234"}, {"7", "1234"}, {"<<", "12"}, {"78", "127"}}},
      {"an inadmissible stored character can stay or go, not be added", 10, true, "axb",
       {{"<", "ax"}, {"c", "axc"}, {"x", "axc"}, {"<<", "a"}, {"x", "a"}}},
  };
  for (const Case& c : cases) {
    QWidget parent;
    std::function<bool(QChar)> admit;
    if (c.refuseX) admit = [](QChar ch) { return ch != 'x'; };
    QLineEdit* edit = MakeEdit(&parent, "Edit", c.limit, {0, 0, 100, 20}, admit);
    edit->setText(c.stored);
    EXPECT_EQ(edit->text().toStdString(), c.stored) << c.name;
    edit->end(false);
    for (const Step& step : c.steps) {
      Type(edit, step.keys);
      EXPECT_EQ(edit->text().toStdString(), step.shows) << c.name << ", after " << step.keys;
    }
  }
}

struct Paste {
  const char* name;
  int limit;
  const char* stored;
  int selectFrom, selectTo;  // the pasted text replaces this stretch
  const char* pasted;
  const char* shows;
  int cursor;
};

// A paste longer than the room left puts in its start, as much as fits,
// where the cursor or the selection is.
TEST(TypedLimit, PastesWhatFits) {
  const Paste cases[] = {
      {"at the end", 5, "12", 2, 2, "34567", "12345", 5},
      {"in the middle", 5, "12", 1, 1, "abcdef", "1abc2", 4},
      {"over a selection", 4, "1234", 1, 3, "abcdef", "1ab4", 3},
      {"over a selection it starts like", 4, "1234", 1, 3, "23ab", "1234", 3},
      {"over a selection of a longer stored text", 4, "123456", 1, 5, "23xyz", "1236", 3},
      {"into an empty edit", 3, "", 0, 0, "abcdef", "abc", 3},
      {"whole when it fits", 6, "12", 2, 2, "abc", "12abc", 5},
      {"nothing into a full edit", 3, "123", 1, 1, "ab", "123", 1},
      {"nothing into a longer stored text", 3, "12345", 5, 5, "6", "12345", 5},
  };
  for (const Paste& c : cases) {
    QWidget parent;
    QLineEdit* edit = MakeEdit(&parent, "Edit", c.limit, {0, 0, 100, 20});
    edit->setText(c.stored);
    edit->setSelection(c.selectFrom, c.selectTo - c.selectFrom);
    edit->insert(c.pasted);
    EXPECT_EQ(edit->text().toStdString(), c.shows) << c.name;
    EXPECT_EQ(edit->cursorPosition(), c.cursor) << c.name;
  }
}

// The characters that fit decide whether the edit admits the paste.
TEST(TypedLimit, AdmitsAPasteByThePartThatFits) {
  QWidget parent;
  QLineEdit* edit = MakeEdit(&parent, "Edit", 4, {0, 0, 100, 20}, [](QChar ch) { return ch != 'x'; });
  edit->insert("abxdef");
  EXPECT_EQ(edit->text().toStdString(), "");
  edit->insert("abcdx");
  EXPECT_EQ(edit->text().toStdString(), "abcd");
}

// Each showing sets the text anew: what the user typed before does not
// decide what may be typed now.
TEST(TypedLimit, EveryTextSetFromCodeStartsAfresh) {
  QWidget parent;
  QLineEdit* edit = MakeEdit(&parent, "Edit", 3, {0, 0, 100, 20});
  edit->setText("1000");
  edit->end(false);
  Type(edit, "<");
  edit->setText("12");
  edit->end(false);
  Type(edit, "34");
  EXPECT_EQ(edit->text().toStdString(), "123");
  edit->setText("98765");
  EXPECT_EQ(edit->text().toStdString(), "98765");
}

}  // namespace
