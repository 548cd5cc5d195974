#pragma once

#include <QList>
#include <QString>
#include <QTime>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "timelimit/TimeLimitSchedule.h"

// The daily time limit while the administrator edits it: each day's allowance and allowed
// hours and the start of a new day, read from the stored keys, checked, and written back only
// when every value is understood. A stored value that is not understood is kept as it stands
// and named, so that nothing is lost or silently read otherwise.
class TimeLimitEditor {
public:
    enum class Field { Allowance, AllowedHours, ResetAt };
    enum class CopyTarget { Weekdays, Weekend, AllDays };

    struct Range {
        QTime start{8, 0};
        QTime end{20, 0};  // 00:00 is midnight at the end of the range
        QString unread;    // the stored text, when it was not understood
        bool operator==(const Range& other) const {
            return start == other.start && end == other.end && unread == other.unread;
        }
    };
    struct Day {
        std::optional<int> minutes;  // none: no limit
        QString unreadMinutes;       // the stored text, when it was not understood
        QList<Range> ranges;         // none: the whole day
        bool operator==(const Day& other) const {
            return minutes == other.minutes && unreadMinutes == other.unreadMinutes &&
                   ranges == other.ranges;
        }
    };
    struct Problem {
        int dayOfWeek = 0;  // 0 for the start of a new day
        Field field = Field::Allowance;
        QString text;
    };
    using Locked = std::function<bool(const QString& key)>;

    TimeLimitEditor(const TimeLimitSchedule::Reader& read, Locked locked = {});

    const Day& day(int dayOfWeek) const { return m_days.at(size_t(dayOfWeek - 1)); }
    QTime resetAt() const { return m_resetAt; }
    bool isLocked(int dayOfWeek, Field field) const;

    void setMinutes(int dayOfWeek, std::optional<int> minutes);
    // Adds a range after the day's last one; its index.
    int addRange(int dayOfWeek);
    void removeRange(int dayOfWeek, int index);
    void setRange(int dayOfWeek, int index, QTime start, QTime end);
    void setResetAt(QTime resetAt);
    // Copies a day's allowance and allowed hours to the other days of `target` not locked.
    void copyDay(int fromDayOfWeek, CopyTarget target);

    // Every value not understood, Monday first, each naming its day and field.
    QList<Problem> problems() const;
    // The schedule the values make, once every value is understood.
    std::optional<TimeLimitSchedule> schedule() const;
    bool isModified() const;
    // The keys whose values changed since they were read or saved, with their new values.
    std::vector<std::pair<QString, QString>> changedValues() const;
    void markSaved();

    // "07:30–08:00", or the stored text of a range not understood.
    static QString rangeText(const Range& range);
    // "07:30-08:00" as the key holds it; an end at midnight is written 24:00.
    static QString storedText(const Range& range);
    static QString storedText(const Day& day, Field field);

private:
    Day& editable(int dayOfWeek) { return m_days.at(size_t(dayOfWeek - 1)); }

    std::array<Day, 7> m_days;
    std::array<Day, 7> m_saved;
    QTime m_resetAt;
    QTime m_savedResetAt;
    QString m_unreadResetAt;
    Locked m_locked;
};
