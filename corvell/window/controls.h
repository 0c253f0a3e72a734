#pragma once
// Every control of the window, one row each; Form1 builds them in one loop.

namespace corvell::window {

enum class Kind {
    Label,    // caption only, at the top left of its box
    Field,    // single-line text field
    Button,   // push button, never the default button
    Picture,  // the end-plate drawing
};

enum class Font {
    Default,  // the window's font, "宋体" 9 pt
    Song12,   // "宋体" 12 pt
    Heading,  // "隶书" 14.25 pt, navy, wrapping
};

struct Control {
    Kind kind;
    const char* name;     // objectName
    const char* caption;  // caption, or a field's initial text
    int left, top, width, height;  // twips
    Font font;
};

inline constexpr int kTwipsPerPixel = 15;

constexpr int pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// The window: client area and the place of its top left corner on the screen, twips.
inline constexpr int kFormWidth = 6840;
inline constexpr int kFormHeight = 6735;
inline constexpr int kFormLeft = 2760;
inline constexpr int kFormTop = 855;

// The input labels' box: holds a 12 pt caption on one line, ends where the field below
// it begins and short of the next column.
inline constexpr int kLabelWidth = 1335;
inline constexpr int kLabelHeight = 360;
inline constexpr int kFieldWidth = 975;
inline constexpr int kFieldHeight = 270;
inline constexpr int kButtonSize = 615;

// kind, name, caption or initial text, left, top, width, height, font
inline constexpr Control kControls[] = {
    {Kind::Picture, "Picture1", "", 720, 240, 1935, 3495, Font::Default},
    {Kind::Label, "Label1", "M(KN.M)", 3840, 240, kLabelWidth, kLabelHeight, Font::Song12},
    {Kind::Field, "Text6", "500", 3840, 600, kFieldWidth, kFieldHeight, Font::Default},
    {Kind::Label, "Label2", "L(mm)", 3840, 960, kLabelWidth, kLabelHeight, Font::Song12},
    {Kind::Field, "Text1", "400", 3840, 1320, kFieldWidth, kFieldHeight, Font::Default},
    {Kind::Label, "Label3", "e1(mm)", 5280, 240, kLabelWidth, kLabelHeight, Font::Song12},
    {Kind::Field, "Text7", "80", 5280, 600, kFieldWidth, kFieldHeight, Font::Default},
    {Kind::Label, "Label4", "e2(mm)", 5280, 960, kLabelWidth, kLabelHeight, Font::Song12},
    {Kind::Field, "Text8", "80", 5280, 1320, kFieldWidth, kFieldHeight, Font::Default},
    {Kind::Label, "Label5", "ef(mm)", 3840, 1800, kLabelWidth, kLabelHeight, Font::Song12},
    {Kind::Field, "Text2", "70", 3840, 2280, kFieldWidth, kFieldHeight, Font::Default},
    {Kind::Label, "Label6", "ew(mm)", 5280, 1800, kLabelWidth, kLabelHeight, Font::Song12},
    {Kind::Field, "Text3", "60", 5280, 2280, kFieldWidth, kFieldHeight, Font::Default},
    {Kind::Label, "Label7", "b(mm)", 3840, 2880, kLabelWidth, kLabelHeight, Font::Song12},
    {Kind::Field, "Text4", "300", 3840, 3360, kFieldWidth, kFieldHeight, Font::Default},
    {Kind::Label, "Label10", "计算结果", 3720, 3960, 1455, 255, Font::Heading},
    {Kind::Label, "Label8", "Nt(KN)", 3840, 4680, kLabelWidth, kLabelHeight, Font::Default},
    {Kind::Field, "Text5", "", 3840, 5040, kFieldWidth, kFieldHeight, Font::Default},
    {Kind::Label, "Label9", "板厚(mm)", 5280, 4680, kLabelWidth, kLabelHeight, Font::Default},
    {Kind::Field, "Text9", "", 5280, 5040, kFieldWidth, kFieldHeight, Font::Default},
    {Kind::Button, "Command1", "确定", 4320, 5760, kButtonSize, kButtonSize, Font::Song12},
    {Kind::Button, "Command2", "退出", 5280, 5760, kButtonSize, kButtonSize, Font::Song12},
};

}  // namespace corvell::window
