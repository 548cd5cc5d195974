/*
 * Reads and writes the text of the TimeLimit keys. parse walks Monday to Sunday through the given
 * reader, taking each day's allowance and ranges, then the reset time; a value not understood is
 * reported in problems and left at a meaning that stops nothing. The text functions produce the
 * same forms parse reads back.
 */
#include "timelimit/TimeLimitSchedule.h"

#include <QRegularExpression>

namespace {

// Zero-padded, e.g. 75 gives "01:15" and 1440 gives "24:00".
QString clockText(int minutes) {
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

bool TimeLimitSchedule::isUnlimited() const {
    for (const Day& d : days) {
        if (d.minutes || !d.windows.isEmpty()) return false;
    }
    return true;
}

std::optional<int> TimeLimitSchedule::parseMinutes(const QString& text) {
    // Digits only, no sign or spaces, at most six so toInt cannot overflow; above kMaxMinutes
    // (10080) is refused.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,6}$"));
    if (!digits.match(text).hasMatch() || text.toInt() > kMaxMinutes) return std::nullopt;
    return text.toInt();
}

std::optional<int> TimeLimitSchedule::parseClock(const QString& text, bool allowMidnightEnd) {
    // One or two hour digits and surrounding spaces are accepted, e.g. "7:30" gives 450; hours up
    // to 99 match here and are refused by the total check.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    if (minutes > 59) return std::nullopt;
    const int total = hours * 60 + minutes;
    // "24:00" (1440) passes only with allowMidnightEnd; "24:01" never does.
    if (total < 24 * 60 || (allowMidnightEnd && total == 24 * 60)) return total;
    return std::nullopt;
}

std::optional<TimeLimitSchedule::Window> TimeLimitSchedule::parseWindow(const QString& text) {
    // Exactly one '-' is accepted, so "08:00-20:00" splits into two clocks; only the end may be
    // 24:00.
    const QStringList ends = text.split(QLatin1Char('-'));
    if (ends.size() != 2) return std::nullopt;
    const std::optional<int> start = parseClock(ends.at(0));
    const std::optional<int> end = parseClock(ends.at(1), true);
    // A window of no length (or of a whole day written twice) means nothing sensible.
    if (!start || !end || *start == *end % (24 * 60)) return std::nullopt;
    return Window{*start, *end};
}

QString TimeLimitSchedule::windowText(const Window& window) {
    return clockText(window.startMinute) + QLatin1Char('-') + clockText(window.endMinute);
}

QString TimeLimitSchedule::minutesText(int dayOfWeek) const {
    const auto& minutes = day(dayOfWeek).minutes;
    // No limit gives empty text, which parse reads back as no limit.
    return minutes ? QString::number(*minutes) : QString();
}

QString TimeLimitSchedule::windowsText(int dayOfWeek) const {
    QStringList parts;
    for (const Window& window : day(dayOfWeek).windows) parts << windowText(window);
    // Joined with ';', which parse splits on.
    return parts.join(QLatin1Char(';'));
}

TimeLimitSchedule::Parsed TimeLimitSchedule::parse(const Reader& read) {
    Parsed parsed;
    // Gives lines such as "Minutes1=abc is not understood and is read as no limit."
    const auto problem = [&parsed](const QString& key, const QString& value, const char* meaning) {
        parsed.problems << QStringLiteral("%1=%2 is not understood and is read as %3.")
                               .arg(key, value, QLatin1String(meaning));
    };

    for (int dayOfWeek = 1; dayOfWeek <= 7; ++dayOfWeek) {
        Day& day = parsed.schedule.day(dayOfWeek);

        const QString minutesKeyName = minutesKey(dayOfWeek);
        // An empty or blank key means no limit and is no problem.
        const QString minutes = read(minutesKeyName).trimmed();
        if (!minutes.isEmpty()) {
            day.minutes = parseMinutes(minutes);
            if (!day.minutes) problem(minutesKeyName, minutes, "no limit");
        }

        const QString windowsKeyName = windowsKey(dayOfWeek);
        // Blank parts are skipped, so an empty key or a trailing ';' gives no problem; each bad
        // part is reported on its own while good parts are kept.
        for (const QString& part : read(windowsKeyName).split(QLatin1Char(';'))) {
            if (part.trimmed().isEmpty()) continue;
            if (const std::optional<Window> window = parseWindow(part))
                day.windows << *window;
            else
                problem(windowsKeyName, part.trimmed(), "no window");
        }
    }

    const QString reset = read(kResetAtKey).trimmed();
    if (!reset.isEmpty()) {
        // 24:00 is refused here; on failure resetAt keeps its 04:00 default.
        if (const std::optional<int> minute = parseClock(reset))
            parsed.schedule.resetAt = QTime(*minute / 60, *minute % 60);
        else
            problem(kResetAtKey, reset, "04:00");
    }
    return parsed;
}
