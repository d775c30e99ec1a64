/*
 * Carries the main window's placement to and from the settings file and checks a position against
 * the present screens. Reading starts from the defaults of WindowPlacement and replaces a value
 * when its text passes ReadNumber, ReadFlag or the edge table, so a damaged entry costs no more
 * than its own setting or pair. Reading does not look at screens; OnScreenPosition does that
 * separately, with a size the caller supplies.
 */
#include "program/window_placement.h"

#include <array>

namespace rp16 {

namespace {

const QString kSection = QStringLiteral("Window");
constexpr int kMinimumSide = 100;
constexpr int kMaximumSide = 20000;
// The part of the top edge that must lie on a screen for the window to be
// grabbed and moved.
constexpr int kGrabWidth = 100;
constexpr int kGrabHeight = 20;

struct PlaceName {
    ToolBarPlace place;
    const char* name;
};
constexpr std::array<PlaceName, 4> kPlaceNames{{
    {ToolBarPlace::Top, "top"},
    {ToolBarPlace::Bottom, "bottom"},
    {ToolBarPlace::Left, "left"},
    {ToolBarPlace::Right, "right"},
}};

// Both bounds are allowed values. Empty text fails toInt and so counts as no number.
std::optional<int> ReadNumber(const ProfileStore& profile, const char* key, int low, int high)
{
    bool ok = false;
    const int value = profile.Read(kSection, QLatin1String(key)).toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// The match is exact: "True" or "1" gives nothing, and the caller then picks the default.
std::optional<bool> ReadFlag(const ProfileStore& profile, const char* key)
{
    const QString text = profile.Read(kSection, QLatin1String(key));
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

QString FlagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool WriteNumber(const ProfileStore& profile, const char* key, int value)
{
    return profile.Write(kSection, QLatin1String(key), QString::number(value));
}

}  // namespace

WindowPlacement ReadWindowPlacement(const ProfileStore& profile)
{
    WindowPlacement p;
    const auto x = ReadNumber(profile, "X", -kMaximumSide, kMaximumSide);
    const auto y = ReadNumber(profile, "Y", -kMaximumSide, kMaximumSide);
    // A coordinate without its partner is dropped, as is a lone width or height below.
    if (x && y)
        p.position = QPoint(*x, *y);
    const auto width = ReadNumber(profile, "Width", kMinimumSide, kMaximumSide);
    const auto height = ReadNumber(profile, "Height", kMinimumSide, kMaximumSide);
    if (width && height)
        p.size = QSize(*width, *height);
    p.maximized = ReadFlag(profile, "Maximized").value_or(false);
    const QString place = profile.Read(kSection, QStringLiteral("ToolBar"));
    // A text that matches no entry leaves the default edge in place.
    for (const PlaceName& entry : kPlaceNames)
        if (place == QLatin1String(entry.name))
            p.toolBar = entry.place;
    p.toolBarVisible = ReadFlag(profile, "ToolBarVisible").value_or(true);
    return p;
}

bool WriteWindowPlacement(const ProfileStore& profile, const WindowPlacement& placement)
{
    bool ok = true;
    if (placement.position)
        ok = WriteNumber(profile, "X", placement.position->x())
            && WriteNumber(profile, "Y", placement.position->y());
    // ok stands last in this and the following conditions, so an earlier failure is remembered
    // without skipping the later writes.
    if (placement.size)
        ok = WriteNumber(profile, "Width", placement.size->width())
            && WriteNumber(profile, "Height", placement.size->height()) && ok;
    ok = profile.Write(kSection, QStringLiteral("Maximized"), FlagText(placement.maximized)) && ok;
    for (const PlaceName& entry : kPlaceNames)
        if (entry.place == placement.toolBar)
            ok = profile.Write(kSection, QStringLiteral("ToolBar"), QLatin1String(entry.name)) && ok;
    ok = profile.Write(kSection, QStringLiteral("ToolBarVisible"), FlagText(placement.toolBarVisible))
        && ok;
    return ok;
}

std::optional<QPoint> OnScreenPosition(const QPoint& position, const QSize& size,
                                       const QList<QRect>& screens)
{
    // Just the top 20 pixels of the window are tested, not its whole area.
    const QRect topEdge(position, QSize(size.width(), kGrabHeight));
    for (const QRect& screen : screens) {
        const QRect seen = topEdge.intersected(screen);
        // On a 1920 by 1080 screen at the origin, an 800 wide window at x 1850 shows 70 pixels and
        // fails, while at x 1800 it shows 120 and passes. At y -5 only 15 rows of the strip
        // remain, so it fails too. A window narrower than 100 must show its full width. Parts seen
        // on two screens are not added up.
        if (seen.width() >= std::min(kGrabWidth, size.width()) && seen.height() >= kGrabHeight)
            return position;
    }
    return std::nullopt;
}

}  // namespace rp16
