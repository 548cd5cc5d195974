#pragma once

#include <QWidget>
#include <memory>

#include "editors/QuickLinkRecords.h"
#include "services/AppServices.h"

class RecordEditor;
class RecordEditorForm;

namespace Ui {
class LinksTab;
}

// The wizard's "Links" tab: the quick-link editor, the record-editor form over the quick
// links.
class LinksTab : public QWidget {
    Q_OBJECT

public:
    explicit LinksTab(const AppServices& services, QWidget* parent = nullptr);
    ~LinksTab() override;

    // Fills the list in key order and empties and locks both boxes; run at the wizard's
    // start-up and after every change.
    void loadQuickLinkList();

    const RecordEditor& editor() const;

signals:
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveFocusOnFrom(QObject* field);

    std::unique_ptr<Ui::LinksTab> m_ui;
    AppServices m_services;
    QuickLinkRecords m_records;
    RecordEditorForm* m_form = nullptr;
};
