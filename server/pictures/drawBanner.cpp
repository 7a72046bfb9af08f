/*
 * Looks up a banner by name and paints it in two layers. The row's scene function draws a
 * landscape through an Outdoors in the row's season, then a nearly opaque white panel with the
 * texts goes over the left half. The panel reaches x 580, so the scenes keep their buildings,
 * people and trees to the right of it.
 */
#include "pictures/drawBanner.h"

#include "findRow.h"
#include "pictures/Outdoors.h"

namespace mirea::server {
namespace {

using Season = Outdoors::Season;

// The result of findRow is used without a test, so each id named in a scene must exist in
// Estate::all().
const Estate& estate(std::string_view id) {
    return *findRow(Estate::all(), &Estate::id, id);
}

void street(Outdoors& outdoors, std::string_view estateId) {
    outdoors.backdrop({0, 0, 1160, 320});
    outdoors.lawn({0, 315, 1160, 65});
    outdoors.building({890, 332}, {400, 300}, estate(estateId));
    outdoors.hedge(710, 1070, 342);
    outdoors.tree({670, 352}, 0.9);
    outdoors.tree({1110, 356}, 1.05);
}

void family(Canvas&, Outdoors& outdoors) {
    street(outdoors, "14");
    outdoors.person({820, 370}, 0.95);
    outdoors.person({852, 372}, 0.6);
    outdoors.person({884, 370}, 0.9);
}

void seaside(Canvas& canvas, Outdoors& outdoors) {
    outdoors.sky({0, 0, 1160, 260});
    canvas.gradient({0, 260, 1160, 120}, 0x3E9FD0, 0x86D6E0);
    // The remainders scatter the waves without a random generator: wave 7 lies at x 959 % 900 = 59
    // and y 274 + 203 % 96 = 285. They come before the shore, which covers those on the right.
    for (int wave = 0; wave < 22; ++wave)
        canvas.box(QRect(wave * 137 % 900, 274 + wave * 29 % 96, 46, 4), Colour(WHITE).faded(45), 2);
    outdoors.boat({680, 310}, 0.95);
    canvas.oval({1060, 390}, 340, 96, 0xF7E9C4);
    canvas.oval({1080, 372}, 280, 72, 0x9ACF77);
    outdoors.building({990, 330}, {290, 300}, estate("53"));
    outdoors.hedge(890, 1100, 340);
    outdoors.tree({1130, 360}, 0.8);
}

void phone(Canvas& canvas, Outdoors& outdoors) {
    outdoors.backdrop({0, 0, 1160, 330});
    outdoors.lawn({0, 325, 1160, 55});
    outdoors.tree({1090, 356}, 1.1);
    outdoors.person({710, 366}, 1.7);
    // The phone runs to y 430, past the banner's height of 380, so the lower edge cuts it off. The
    // screen is inset by 11.
    canvas.box({790, 30, 210, 400}, INK, 32);
    canvas.box({801, 41, 188, 400}, WHITE, 23);
    canvas.box({865, 50, 60, 9}, INK, 4);
    canvas.box({813, 74, 164, 150}, 0xD5EFFA, 10);
    outdoors.building({895, 224}, {140, 136}, estate("42"));
    canvas.box({813, 240, 130, 12}, 0xD9D3C5, 6);
    canvas.box({813, 262, 90, 12}, 0xD9D3C5, 6);
    canvas.tag({895, 322}, "仮申込み", 28, WHITE, BRAND_RED);
}

void blossom(Canvas&, Outdoors& outdoors) {
    street(outdoors, "24");
    outdoors.tree({770, 376}, 0.7);
    outdoors.bench({960, 370});
}

void evening(Canvas& canvas, Outdoors& outdoors) {
    street(outdoors, "2");
    canvas.disc({1090, 66}, 50, Colour(0xFFF3C4).faded(15));
    canvas.disc({1090, 66}, 32, 0xFFF3C4);
    for (const double x : {750.0, 1030.0})
        outdoors.streetLamp({x, 368});
}

struct Banner {
    const char* name;
    Season season;
    void (*scene)(Canvas&, Outdoors&);
    QRgb colour;
    const char* label;
    const char* headline;
    const char* note;
};

// A row's position is also the seed of its scene, so moving rows changes their random details.
constexpr Banner BANNERS[] = {
    {"campaign", Season::Autumn, family, BRAND_RED, "新生活応援", "最大3ヶ月\n家賃が無料",
     "礼金・仲介手数料・更新料も0円"},
    {"seaside", Season::Summer, seaside, 0x1F6FA5, "入居者募集", "海の見える\n住まい特集",
     "ポルト朝凪・汐見浜団地 ほか"},
    {"guide", Season::Morning, phone, 0x357F58, "はじめての方へ", "探して、選んで\nそのまま申込み",
     "アプリの使い方をご案内します"},
    {"blossom", Season::Spring, blossom, 0xC2506F, "新着物件", "桜並木のある\n暮らし", "さくら台団地の空室を公開"},
    {"evening", Season::Night, evening, 0x3C4488, "予約不要", "住まいの相談会\n& 夜の内覧会",
     "毎月第2金曜日 17時〜20時"},
};

}  // namespace

bool drawBanner(Canvas& canvas, std::string_view name) {
    const Banner* banner = findRow(BANNERS, &Banner::name, name);
    if (!banner) return false;
    Outdoors outdoors(canvas, banner->season, static_cast<int>(banner - BANNERS));
    banner->scene(canvas, outdoors);

    canvas.box({40, 34, 540, 312}, Colour(WHITE).faded(93), 26);
    canvas.tag({310, 80}, banner->label, 26, WHITE, banner->colour);
    const QStringList lines = QString(banner->headline).split('\n');
    // Two lines fill 112 to 268, just above the note at 280. A third would end at 346 and run into
    // the note, so a headline may have two lines at most.
    for (int line = 0; line < lines.size(); ++line) {
        canvas.text(QRect(40, 112 + line * 78, 540, 78), lines[line].toStdString(), 64, banner->colour);
    }
    canvas.text({40, 280, 540, 44}, banner->note, 28, INK);
    return true;
}

}  // namespace mirea::server
