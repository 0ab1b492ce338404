#include "local_noon.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdlib>
#include <ctime>

namespace {

constexpr qint64 kMaxOffsetSeconds = 18 * 3600;

// Whether `name` is a zone file: an absolute path, or a path under the zone
// folder, of a regular file in the zone file format.
bool IsZoneFile(const QString& name) {
    const QString folder = qEnvironmentVariableIsEmpty("TZDIR")
                               ? QStringLiteral("/usr/share/zoneinfo")
                               : qEnvironmentVariable("TZDIR");
    const QString path = QDir::isAbsolutePath(name) ? name : folder + u'/' + name;
    // Only a regular file: opening a FIFO would wait for a writer.
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == "TZif";
}

// Seconds of a rule's offset, "[+-]hh[:mm[:ss]]", west of Greenwich positive.
qint64 RuleOffset(const QRegularExpressionMatch& match, int first) {
    const qint64 seconds = match.captured(first + 1).toLongLong() * 3600 +
                           match.captured(first + 2).toLongLong() * 60 +
                           match.captured(first + 3).toLongLong();
    return match.captured(first) == u"-" ? -seconds : seconds;
}

// The offsets of a rule "std offset [dst [offset] [,start[/time],end[/time]]]",
// standard time first; nothing when the text is not such a rule.
std::optional<std::pair<qint64, qint64>> RuleOffsets(const QString& text) {
    static const QString name = QStringLiteral("(?:[A-Za-z]{3,}|<[A-Za-z0-9+-]{3,}>)");
    static const QString offset =
        QStringLiteral("([+-]?)([0-9]{1,9})(?::([0-9]{1,2}))?(?::([0-9]{1,2}))?");
    static const QString date = QStringLiteral("(?:J[0-9]{1,3}|[0-9]{1,3}|M[0-9]{1,2}\\.[0-9]\\.[0-"
                                               "9])(?:/[+-]?[0-9]{1,3}(?::[0-9]{1,2}){0,2})?");
    static const QRegularExpression rule(QRegularExpression::anchoredPattern(
        name + offset + QStringLiteral("(") + name + QStringLiteral("(?:") + offset +
        QStringLiteral(")?(?:,") + date + u',' + date + QStringLiteral(")?)?")));
    const QRegularExpressionMatch match = rule.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const qint64 standard = RuleOffset(match, 1);
    // Summer time without its own offset is one hour ahead of standard time.
    const qint64 summer = match.captured(5).isEmpty()   ? standard
                          : match.captured(7).isEmpty() ? standard - 3600
                                                        : RuleOffset(match, 6);
    return std::pair{standard, summer};
}

// The user's value shown on one line, in quotes.
QString QuotedZone(const QByteArray& value) {
    QString text = QString::fromLocal8Bit(value);
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control) {
            c = u'?';
        }
    }
    return QStringLiteral("TZ='") + text + u'\'';
}

} // namespace

float LocalNoonLongitude(QDate date) {
    // Local time rather than QTimeZone::systemTimeZone(): Qt 6.4's system zone
    // hangs on a TZ rule with summer time (TZ="EST5EDT,M3.2.0,M11.1.0").
    const QDateTime noon(date, QTime(12, 0), Qt::LocalTime);
    return static_cast<float>(noon.offsetFromUtc() / 240.0);
}

float LocalNoonLongitude(QDate date, const QTimeZone& zone) {
    const QDateTime noon(date, QTime(12, 0), zone);
    return static_cast<float>(noon.offsetFromUtc() / 240.0);
}

TCivilTime NoonRecord(QDate date, float longitude) {
    return TCivilTime{date.year(), date.month(), date.day(), 12, 0, 0, 0.0f, longitude};
}

TOutcome<> LocalZoneUsable() {
    const QByteArray value = qgetenv("TZ");
    // A leading ':' asks for a zone file alone; the C library reads an
    // empty name as UTC.
    const bool fileOnly = value.startsWith(':');
    const QString name = QString::fromLocal8Bit(fileOnly ? value.mid(1) : value);
    if (name.isEmpty() || IsZoneFile(name)) {
        return {};
    }
    if (!fileOnly) {
        if (const auto offsets = RuleOffsets(name)) {
            if (std::abs(offsets->first) > kMaxOffsetSeconds ||
                std::abs(offsets->second) > kMaxOffsetSeconds) {
                return TOutcome<>::Fail(QStringLiteral("time zone %1 is more than 18:00 from UTC")
                                            .arg(QuotedZone(value)));
            }
            return {};
        }
    }
    return TOutcome<>::Fail(QStringLiteral("unknown time zone %1").arg(QuotedZone(value)));
}

TOutcome<> UseUtcForProblemZone() {
    TOutcome<> local = LocalZoneUsable();
    if (!local) {
        qputenv("TZ", "UTC0");
        tzset();
    }
    return local;
}
