#include "emulator/unit_state_file.h"

#include "platform/json_error_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velmora::emulator {

namespace {

// Compared for equality on reading: a file with another number, or with no format key (read as 0),
// is refused.
constexpr int kFormat = 1;
// Indexed by the numeric value of AntiHijackState in both directions, so the order here must
// follow the enum: value 1 is written as "triggered" and "triggered" reads back as 1.
const char* const kHijack[] = {"authorised", "triggered", "alarm"};

}  // namespace

QByteArray WriteUnitState(const UnitStateFile& state)
{
    const EmulatedUnit::Snapshot& u = state.unit;
    QJsonObject unit;
    unit[QStringLiteral("firmwareVersion")] = u.firmwareVersion;
    unit[QStringLiteral("memoryLayout")] = LayoutName(LayoutNamed(u.memoryLayout));
    unit[QStringLiteral("memory")] =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(u.memory.data()), 256).toHex());
    unit[QStringLiteral("clock")] = static_cast<qint64>(u.clock);
    unit[QStringLiteral("ignition")] = u.inputs.ignition;
    unit[QStringLiteral("doorSwitch1")] = u.inputs.doorSwitch1;
    unit[QStringLiteral("doorSwitch2")] = u.inputs.doorSwitch2;
    unit[QStringLiteral("sensor")] = u.inputs.sensor;
    unit[QStringLiteral("button")] = u.inputs.button;
    unit[QStringLiteral("armed")] = u.armed;
    unit[QStringLiteral("service")] = u.service;
    unit[QStringLiteral("alarm")] = u.alarm;
    unit[QStringLiteral("antiTheftUnauthorised")] = u.antiTheftUnauthorised;
    unit[QStringLiteral("antiHijack")] = QString::fromLatin1(kHijack[static_cast<int>(u.antiHijack)]);
    unit[QStringLiteral("sensorBypassed")] = u.sensorBypassed;
    unit[QStringLiteral("manualProgramming")] = u.manualProgramming;
    unit[QStringLiteral("turnSignalLineFault")] = u.lineFaults.turnSignals;
    unit[QStringLiteral("sirenLineFault")] = u.lineFaults.siren;

    QJsonArray transmitters;
    for (const EmulatedTransmitter& t : state.transmitters) {
        QJsonObject o;
        o[QStringLiteral("kind")] = t.token ? QStringLiteral("token") : QStringLiteral("remote");
        o[QStringLiteral("serial")] = static_cast<qint64>(t.serial);
        o[QStringLiteral("counter")] = static_cast<qint64>(t.counter);
        o[QStringLiteral("weakBattery")] = t.weakBattery;
        transmitters.append(o);
    }
    QJsonObject root;
    root[QStringLiteral("format")] = kFormat;
    root[QStringLiteral("unit")] = unit;
    root[QStringLiteral("transmitters")] = transmitters;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<UnitStateFile> ReadUnitState(const QByteArray& data, QString* error)
{
    auto fail = [error](const QString& why) -> std::optional<UnitStateFile> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parse);
    if (!doc.isObject()) {
        const QString why =
            parse.error == QJsonParseError::NoError ? QStringLiteral("to nie jest obiekt JSON") : JsonErrorText(parse);
        return fail(QStringLiteral("To nie jest plik stanu centrali (%1).").arg(why));
    }
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toInt() != kFormat)
        return fail(QStringLiteral("Nieznana wersja pliku stanu centrali."));
    const QJsonObject unit = root.value(QStringLiteral("unit")).toObject();
    const QByteArray memory = QByteArray::fromHex(unit.value(QStringLiteral("memory")).toString().toLatin1());
    if (memory.size() != 256)
        return fail(QStringLiteral("Pamięć centrali w pliku nie ma 256 bajtów."));

    UnitStateFile state;
    EmulatedUnit::Snapshot& u = state.unit;
    u.firmwareVersion = unit.value(QStringLiteral("firmwareVersion")).toString(NewestFirmwareVersion());
    u.memoryLayout = LayoutName(LayoutNamed(unit.value(QStringLiteral("memoryLayout")).toString()));
    for (int i = 0; i < 256; ++i)
        u.memory[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(memory[i]);
    u.clock = static_cast<std::uint32_t>(unit.value(QStringLiteral("clock")).toInteger()) & 0xFFFFFF;
    auto flag = [&unit](const char* key) { return unit.value(QLatin1String(key)).toBool(); };
    u.inputs = {flag("ignition"), flag("doorSwitch1"), flag("doorSwitch2"), flag("sensor"), flag("button")};
    u.armed = flag("armed");
    u.service = flag("service");
    u.alarm = flag("alarm");
    u.antiTheftUnauthorised = flag("antiTheftUnauthorised");
    const QString hijack = unit.value(QStringLiteral("antiHijack")).toString();
    for (int i = 0; i < 3; ++i) {
        if (hijack == QLatin1String(kHijack[i]))
            u.antiHijack = static_cast<AntiHijackState>(i);
    }
    u.sensorBypassed = flag("sensorBypassed");
    u.manualProgramming = flag("manualProgramming");
    u.lineFaults = {flag("turnSignalLineFault"), flag("sirenLineFault")};

    for (const QJsonValue& v : root.value(QStringLiteral("transmitters")).toArray()) {
        const QJsonObject o = v.toObject();
        EmulatedTransmitter t;
        t.token = o.value(QStringLiteral("kind")).toString() == QLatin1String("token");
        t.serial = static_cast<std::uint32_t>(o.value(QStringLiteral("serial")).toInteger()) & EmulatedTransmitter::kSerialMask;
        t.counter = static_cast<std::uint32_t>(o.value(QStringLiteral("counter")).toInteger()) & t.counterMask();
        t.weakBattery = o.value(QStringLiteral("weakBattery")).toBool();
        state.transmitters.push_back(t);
    }
    return state;
}

}  // namespace velmora::emulator
