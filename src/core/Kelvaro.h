#ifndef KELVARO_H
#define KELVARO_H

#include <QObject>
#include <QString>

/**
 * \brief The product's identity: its version texts and the enumerations shared by subsystems.
 *
 * Never instantiated. The enumerations are registered with the meta-object system so that
 * their keys can be written to and read from XML by name.
 */
class Kelvaro : public QObject
{
    Q_OBJECT

public:
    enum PlotDesignation { noDesignation = 0, X = 1, Y = 2, Z = 3, xErr = 4, yErr = 5 };
    Q_ENUM(PlotDesignation)

    enum ColumnMode { Numeric = 0, Text = 1, Month = 4, Day = 5, DateTime = 6 };
    Q_ENUM(ColumnMode)

    enum ColumnDataType { TypeDouble = 1, TypeQString = 2, TypeQDateTime = 3 };
    Q_ENUM(ColumnDataType)

    //! Version of the aspect XML format.
    static int version();
    //! "Kelvaro 0.0.1", the header word of project and template files.
    static QString versionString();
    static QString displayVersion();
    static QString extraVersion();
    static QString releaseDateString();
    static QString authorContactString();
    //! Where users report faults, linked from the messages about them.
    static QString bugTrackerUrl();

    //! Key of \a value in the enumeration \a enumName; "invalid" for an unknown enumeration.
    static QString enumValueToKey(int value, const QString &enumName);
    //! Value of \a key (compared exactly) in \a enumName; -1 when either is unknown.
    static int enumKeyToValue(const QString &key, const QString &enumName);

private:
    Kelvaro() = delete;
};

#endif // KELVARO_H
