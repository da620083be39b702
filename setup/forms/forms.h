#pragma once

// The forms by class, unit file and what the user sees (window title in
// quotes, and what opens it), in the order the application creates them:
//   TForm1  / main          main window "QVX ... Setup": the 16 x 40 screen grid,
//                           the per-line controls, status labels and every menu
//   TForm2  / felder        field dialog "Felder": a screen line's data field
//                           (length, variable type, offset, conversion, description),
//                           opened by the line's button CONF1..CONF16
//   TForm4  / haltezeit     hold times "Haltezeiten" (QVX Interface > Haltezeiten)
//   TForm5  / schnittstelle display unit's serial interface "VQ - Schnittstelle"
//                           (QVX Interface > RS232)
//   TForm6  / progress      progress window "Programmierung" of block transfers
//                           (programming, read-back, character set, firmware,
//                           picture scan)
//   TForm7  / info          unit info "VQ - Info": stored configuration name and
//                           programming date (VQ > VQ - Info); a key here reveals
//                           the System menu
//   TForm8  / ip            network address "IP Adresse" (QVX Interface > IP Adresse)
//   TForm9  / pos           point of sale "POS" (menu POS)
//   TForm14 / privacy       privacy zones "Privacy Zone": zone editor, scan picture,
//                           scrambler timer (menu Priv. Zone)
//   TForm3  / init          start-up form, never shown: loads default.qvx
//   TForm10 / video         video signal "Videosignal" (System > Videosignal)
//   TForm11 / datasend      send data "Daten senden" (QVX Interface > Daten senden)
//   TForm12 / pos_extd      point of sale extended "POS Extended" (button
//                           "Extended" of the point-of-sale dialog)
//   TForm13 / language      language form, never shown: reads language.txt
// Shared by them: dialog_form (the common dialog frame), cell_grid (the painted
// grid of TForm1), main_*.cpp (TForm1's handlers by menu and area),
// application (creates the forms and runs the loop).

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm14;

// The one instance of each form. A form enters itself here as the first step
// of its construction, so the forms created before it, and its own creation
// steps, can reach it at once; the forms created after it are still null.
struct Forms {
  TForm1* Form1 = nullptr;
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  TForm4* Form4 = nullptr;
  TForm5* Form5 = nullptr;
  TForm6* Form6 = nullptr;
  TForm7* Form7 = nullptr;
  TForm8* Form8 = nullptr;
  TForm9* Form9 = nullptr;
  TForm10* Form10 = nullptr;
  TForm11* Form11 = nullptr;
  TForm12* Form12 = nullptr;
  TForm13* Form13 = nullptr;
  TForm14* Form14 = nullptr;
};
