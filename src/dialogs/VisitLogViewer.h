/*
 * Declares the visit log dialog. Its static helpers give the count and error texts, model()
 * exposes the loaded list, and toggleBold can be called directly as well as by the double-click
 * filter.
 */
#pragma once

#include <QDialog>
#include <memory>

#include "services/AppServices.h"
#include "state/VisitLogReader.h"

class VisitLogModel;

namespace Ui {
class VisitLogViewer;
}

// `frmTip1`: the visit log, read-only, with its count line, two sorts and font sizes.
class VisitLogViewer : public QDialog {
    Q_OBJECT

public:
    explicit VisitLogViewer(const AppServices& services, QWidget* parent = nullptr);
    ~VisitLogViewer() override;

    static QString countLine(int visits);
    static QString unreadableLine();

    const VisitLogModel& model() const { return *m_model; }
    void toggleBold();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showIconAndTitle(const AppServices& services);
    void loadVisitList();
    void sort(VisitLogReader::Order order);
    void setFontSize(int points);

    std::unique_ptr<Ui::VisitLogViewer> m_ui;
    // Deleted by the dialog as its Qt child, not through this pointer.
    VisitLogModel* m_model = nullptr;
};
