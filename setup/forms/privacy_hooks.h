#pragma once

struct ExchangeHooks;
struct Forms;

// Binds the privacy exchanges' data to the privacy window. The window is
// looked up when an exchange calls, so the link may be made before it exists.
void BindPrivacyHooks(ExchangeHooks& hooks, Forms& forms);
