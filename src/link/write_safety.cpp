/*
 * Stores the two write safeguards as "1" or "0" in one section of the profile and reads them back,
 * comparing with the exact text "0".
 */
#include "link/write_safety.h"

namespace rp16 {

namespace {

bool ReadOn(const ProfileStore& profile, const char* key)
{
    return profile.Read(QLatin1String(WriteSafetySection), QLatin1String(key)) != QLatin1String("0");
}

QString OnText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

WriteSafety ReadWriteSafety(const ProfileStore& profile)
{
    return {ReadOn(profile, BackupBeforeWriteKey), ReadOn(profile, VerifyAfterWriteKey)};
}

void StoreWriteSafety(const ProfileStore& profile, const WriteSafety& safety)
{
    // Both keys are written on every call, so a safeguard that was on by default is from then on
    // stored as "1".
    profile.Write(QLatin1String(WriteSafetySection), QLatin1String(BackupBeforeWriteKey), OnText(safety.backup));
    profile.Write(QLatin1String(WriteSafetySection), QLatin1String(VerifyAfterWriteKey), OnText(safety.verify));
}

}  // namespace rp16
