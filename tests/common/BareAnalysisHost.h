#ifndef BAREANALYSISHOST_H
#define BAREANALYSISHOST_H

#include "analysis/AnalysisHost.h"
#include "analysis/FitSettings.h"

// Only what making an analysis operation asks of its main window, for tests of an operation's
// arithmetic and benchmarks that time it, without a window around it.
class BareAnalysisHost : public AnalysisHost
{
public:
    QWidget *hostWindow() override { return nullptr; }
    const FitSettings &fitSettings() const override { return m_settings; }
    int decimalDigits() const override { return 6; }
    QString makeUniqueWindowName(const QString &base, bool) const override { return base; }
    Table *newHiddenTable(const QString &, const QString &, const QList<Column *> &) override
    {
        return nullptr;
    }
    Table *newTable(const QString &, int, int) override { return nullptr; }
    Matrix *newMatrix(const QString &, int, int) override { return nullptr; }
    Table *table(const QString &) const override { return nullptr; }
    MultiLayer *newGraph(const QString &) override { return nullptr; }
    void updateLog(const QString &) override { }

private:
    FitSettings m_settings;
};

#endif // BAREANALYSISHOST_H
