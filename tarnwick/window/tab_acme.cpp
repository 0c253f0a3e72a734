// Tab 3, ACME 29° thread.
#include "tarnwick/window/form.h"
#include "tarnwick/window/wire_lists.h"

namespace tarnwick::window {
namespace {

using K = Kind;
using P = Pattern;

constexpr Control kControls[] = {
    // kind, name, caption, left, top, width, height (twips), frame, pattern, flags, font
    {K::Frame, "Fra12", QT_TRANSLATE_NOOP("AcmeTab", "输入螺纹尺寸(牙形角29°"), 720, 480, 5655, 855, "", P::None, kNone, Font::NewSong10_5},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "公称直径"), 120, 420, 720, 255, "Fra12"},
    {K::Field, "txtmd0a", "", 870, 405, 600, 285, "Fra12"},
    {K::Label, "", "-", 1500, 420, 150, 255, "Fra12"},
    {K::Field, "txtmd11a", "", 1680, 270, 480, 285, "Fra12"},
    {K::Slant, "", "", 2175, 300, 150, 510, "Fra12"},
    {K::Field, "txtmd22a", "", 2340, 555, 480, 285, "Fra12"},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "英寸"), 2880, 420, 420, 255, "Fra12"},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "螺距"), 3480, 420, 420, 255, "Fra12"},
    {K::Field, "TXTTPa", "", 3930, 405, 720, 285, "Fra12"},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "牙/寸"), 4710, 420, 600, 255, "Fra12"},

    {K::Frame, "Fra22", QT_TRANSLATE_NOOP("AcmeTab", "输入螺纹公差级别"), 720, 1440, 3465, 795, "", P::None, kNone, Font::Song10_5},
    {K::Option, "Op1a", "2G", 240, 360, 900, 285, "Fra22", P::None, kChecked},
    {K::Option, "Op2a", "3G", 1320, 360, 900, 285, "Fra22"},
    {K::Option, "Op3a", "4G", 2400, 360, 900, 285, "Fra22"},

    {K::Frame, "Fra62", QT_TRANSLATE_NOOP("AcmeTab", "命令"), 4440, 1440, 1905, 795, "", P::None, kNone, Font::Song10_5},
    {K::Button, "Command5", QT_TRANSLATE_NOOP("AcmeTab", "计 算"), 345, 300, 1215, 405, "Fra62"},

    // Each row: max - min in inches, then the max in mm - its tolerance.
    {K::Frame, "Fra32(0)", QT_TRANSLATE_NOOP("AcmeTab", "外螺纹参数"), 720, 2340, 5595, 2055, "", P::None, kNone, Font::Song10_5},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "大径"), 120, 435, 360, 255, "Fra32(0)"},
    {K::Field, "txtmad1a", "", 480, 420, 780, 285, "Fra32(0)", P::Fixed4},
    {K::Label, "", "-", 1260, 435, 150, 255, "Fra32(0)"},
    {K::Field, "txtMad2a", "", 1410, 420, 780, 285, "Fra32(0)", P::Fixed4},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "英寸"), 2205, 435, 360, 255, "Fra32(0)"},
    {K::Field, "txtMad3a", "", 2580, 420, 660, 285, "Fra32(0)", P::Fixed2},
    {K::Label, "", "-", 3240, 435, 150, 255, "Fra32(0)"},
    {K::Field, "txtMad4a", "", 3390, 420, 540, 285, "Fra32(0)", P::Fixed2},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "MM"), 3945, 435, 360, 255, "Fra32(0)"},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "中径"), 120, 945, 360, 255, "Fra32(0)"},
    {K::Field, "txtPat1a", "", 480, 930, 780, 285, "Fra32(0)", P::Fixed4},
    {K::Label, "", "-", 1260, 945, 150, 255, "Fra32(0)"},
    {K::Field, "txtPat2a", "", 1410, 930, 780, 285, "Fra32(0)", P::Fixed4},
    {K::Field, "txtPat3a", "", 2580, 930, 660, 285, "Fra32(0)", P::Fixed2},
    {K::Label, "", "-", 3240, 945, 150, 255, "Fra32(0)"},
    {K::Field, "txtPat4a", "", 3390, 930, 540, 285, "Fra32(0)", P::Fixed2},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "小径"), 120, 1455, 360, 255, "Fra32(0)"},
    {K::Field, "txtmin1a", "", 480, 1440, 780, 285, "Fra32(0)", P::Fixed4},
    {K::Label, "", "-", 1260, 1455, 150, 255, "Fra32(0)"},
    {K::Field, "txtmin2a", "", 1410, 1440, 780, 285, "Fra32(0)", P::Fixed4},
    {K::Field, "txtmin3a", "", 2580, 1440, 660, 285, "Fra32(0)", P::Fixed2},
    {K::Label, "", "-", 3240, 1455, 150, 255, "Fra32(0)"},
    {K::Field, "txtmin4a", "", 3390, 1440, 540, 285, "Fra32(0)", P::Fixed2},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "牙形实际高度"), 4350, 435, 1140, 255, "Fra32(0)"},
    {K::Field, "txtwy7", "", 4350, 720, 1110, 285, "Fra32(0)", P::Fixed2},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "刀尖宽度"), 4350, 1155, 1140, 255, "Fra32(0)"},
    {K::Field, "txtwx7", "", 4350, 1440, 1110, 285, "Fra32(0)", P::Fixed2},

    // Each row: min - max in inches, then the min in mm + its tolerance.
    {K::Frame, "Fra32(1)", QT_TRANSLATE_NOOP("AcmeTab", "内螺纹参数"), 720, 4500, 5595, 2055, "", P::None, kNone, Font::Song10_5},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "大径"), 120, 435, 360, 255, "Fra32(1)"},
    {K::Field, "txtin1a", "", 480, 420, 780, 285, "Fra32(1)", P::Fixed4, kLeft},
    {K::Label, "", "-", 1260, 435, 150, 255, "Fra32(1)"},
    {K::Field, "txtin2a", "", 1410, 420, 780, 285, "Fra32(1)", P::Fixed4},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "英寸"), 2205, 435, 360, 255, "Fra32(1)"},
    {K::Field, "txtin3a", "", 2580, 420, 660, 285, "Fra32(1)", P::Fixed2},
    {K::Label, "", "+", 3240, 435, 150, 255, "Fra32(1)"},
    {K::Field, "txtin4a", "", 3390, 420, 540, 285, "Fra32(1)", P::Fixed2, kLeft},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "MM"), 3945, 435, 360, 255, "Fra32(1)"},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "中径"), 120, 945, 360, 255, "Fra32(1)"},
    {K::Field, "txtinst1a", "", 480, 930, 780, 285, "Fra32(1)", P::Fixed4},
    {K::Label, "", "-", 1260, 945, 150, 255, "Fra32(1)"},
    {K::Field, "txtinst2a", "", 1410, 930, 780, 285, "Fra32(1)", P::Fixed4},
    {K::Field, "txtinst3a", "", 2580, 930, 660, 285, "Fra32(1)", P::Fixed2},
    {K::Label, "", "+", 3240, 945, 150, 255, "Fra32(1)"},
    {K::Field, "txtinst4a", "", 3390, 930, 540, 285, "Fra32(1)", P::Fixed2},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "小径"), 120, 1455, 360, 255, "Fra32(1)"},
    {K::Field, "txtins1a", "", 480, 1440, 780, 285, "Fra32(1)", P::Fixed4},
    {K::Label, "", "-", 1260, 1455, 150, 255, "Fra32(1)"},
    {K::Field, "txtins2a", "", 1410, 1440, 780, 285, "Fra32(1)", P::Fixed4},
    {K::Field, "txtins3a", "", 2580, 1440, 660, 285, "Fra32(1)", P::Fixed2},
    {K::Label, "", "+", 3240, 1455, 150, 255, "Fra32(1)"},
    {K::Field, "txtins4a", "", 3390, 1440, 540, 285, "Fra32(1)", P::Fixed2},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "牙形实际高度"), 4350, 435, 1140, 255, "Fra32(1)"},
    {K::Field, "txtwy8", "", 4350, 720, 1110, 285, "Fra32(1)", P::Fixed2},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "刀尖宽度"), 4350, 1155, 1140, 255, "Fra32(1)"},
    {K::Field, "txtwx8", "", 4350, 1440, 1110, 285, "Fra32(1)", P::Fixed2},

    {K::Frame, "Fra52", QT_TRANSLATE_NOOP("AcmeTab", "外螺纹三针测量M值"), 720, 6660, 5595, 855, "", P::None, kNone, Font::Song10_5},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "理论三针"), 120, 450, 720, 255, "Fra52"},
    {K::Field, "txtPD1a", "", 870, 435, 630, 285, "Fra52", P::Fixed3},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "选择三针"), 1620, 450, 720, 255, "Fra52"},
    {K::List, "txtPD0a", "", 2370, 435, 870, 285, "Fra52"},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "M值"), 3360, 450, 360, 255, "Fra52"},
    {K::Field, "txtPiDa", "", 3720, 435, 750, 285, "Fra52", P::Fixed2},
    {K::Label, "", "+", 4500, 300, 150, 255, "Fra52"},
    {K::Label, "", "-", 4500, 555, 150, 255, "Fra52"},
    {K::Field, "txtPiD1a", "", 4680, 435, 510, 285, "Fra52", P::Fixed2},
    {K::Label, "", QT_TRANSLATE_NOOP("AcmeTab", "MM"), 5220, 450, 360, 255, "Fra52"},
};

// Three-wire sizes for the 29° profile, mm.
constexpr ListItems kLists[] = {
    {"txtPD0a", kAcmeWires},
};

// control, what it is after the tab's and the frame's name; a tolerance shown after a "+"
// or "-" is said as 正公差 or 负公差
constexpr Spoken kSpoken[] = {
    {"txtmd0a", QT_TRANSLATE_NOOP("Spoken", "公称直径 整英寸")},
    {"txtmd11a", QT_TRANSLATE_NOOP("Spoken", "公称直径 分子")},
    {"txtmd22a", QT_TRANSLATE_NOOP("Spoken", "公称直径 分母")},
    {"TXTTPa", QT_TRANSLATE_NOOP("Spoken", "螺距 每英寸牙数")},
    {"Op1a", QT_TRANSLATE_NOOP("Spoken", "2G")},
    {"Op2a", QT_TRANSLATE_NOOP("Spoken", "3G")},
    {"Op3a", QT_TRANSLATE_NOOP("Spoken", "4G")},
    {"Command5", QT_TRANSLATE_NOOP("Spoken", "计算")},
    {"txtmad1a", QT_TRANSLATE_NOOP("Spoken", "大径 最大 英寸")},
    {"txtMad2a", QT_TRANSLATE_NOOP("Spoken", "大径 最小 英寸")},
    {"txtMad3a", QT_TRANSLATE_NOOP("Spoken", "大径 最大 毫米")},
    {"txtMad4a", QT_TRANSLATE_NOOP("Spoken", "大径 负公差 毫米")},
    {"txtPat1a", QT_TRANSLATE_NOOP("Spoken", "中径 最大 英寸")},
    {"txtPat2a", QT_TRANSLATE_NOOP("Spoken", "中径 最小 英寸")},
    {"txtPat3a", QT_TRANSLATE_NOOP("Spoken", "中径 最大 毫米")},
    {"txtPat4a", QT_TRANSLATE_NOOP("Spoken", "中径 负公差 毫米")},
    {"txtmin1a", QT_TRANSLATE_NOOP("Spoken", "小径 最大 英寸")},
    {"txtmin2a", QT_TRANSLATE_NOOP("Spoken", "小径 最小 英寸")},
    {"txtmin3a", QT_TRANSLATE_NOOP("Spoken", "小径 最大 毫米")},
    {"txtmin4a", QT_TRANSLATE_NOOP("Spoken", "小径 负公差 毫米")},
    {"txtwy7", QT_TRANSLATE_NOOP("Spoken", "牙形实际高度")},
    {"txtwx7", QT_TRANSLATE_NOOP("Spoken", "刀尖宽度")},
    {"txtin1a", QT_TRANSLATE_NOOP("Spoken", "大径 最小 英寸")},
    {"txtin2a", QT_TRANSLATE_NOOP("Spoken", "大径 最大 英寸")},
    {"txtin3a", QT_TRANSLATE_NOOP("Spoken", "大径 最小 毫米")},
    {"txtin4a", QT_TRANSLATE_NOOP("Spoken", "大径 正公差 毫米")},
    {"txtinst1a", QT_TRANSLATE_NOOP("Spoken", "中径 最小 英寸")},
    {"txtinst2a", QT_TRANSLATE_NOOP("Spoken", "中径 最大 英寸")},
    {"txtinst3a", QT_TRANSLATE_NOOP("Spoken", "中径 最小 毫米")},
    {"txtinst4a", QT_TRANSLATE_NOOP("Spoken", "中径 正公差 毫米")},
    {"txtins1a", QT_TRANSLATE_NOOP("Spoken", "小径 最小 英寸")},
    {"txtins2a", QT_TRANSLATE_NOOP("Spoken", "小径 最大 英寸")},
    {"txtins3a", QT_TRANSLATE_NOOP("Spoken", "小径 最小 毫米")},
    {"txtins4a", QT_TRANSLATE_NOOP("Spoken", "小径 正公差 毫米")},
    {"txtwy8", QT_TRANSLATE_NOOP("Spoken", "牙形实际高度")},
    {"txtwx8", QT_TRANSLATE_NOOP("Spoken", "刀尖宽度")},
    {"txtPD1a", QT_TRANSLATE_NOOP("Spoken", "理论三针")},
    {"txtPD0a", QT_TRANSLATE_NOOP("Spoken", "选择三针")},
    {"txtPiDa", QT_TRANSLATE_NOOP("Spoken", "M值")},
    {"txtPiD1a", QT_TRANSLATE_NOOP("Spoken", "M值 正负公差")},
};

}  // namespace

const TabSpec kAcmeTab{QT_TRANSLATE_NOOP("AcmeTab", "ACME螺纹"), kControls, kLists, kSpoken, "AcmeTab"};

}  // namespace tarnwick::window
