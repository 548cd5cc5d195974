#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;
class QToolButton;

// A short notice along an edge of a browser window's page that does not block: time-limit
// warnings and reminders along the top, the refused page along the bottom, so all can show.
// It stays until the user closes it with its close button, or a newer notice of its own
// replaces it; a child who looked away still reads it.
class BrowserNotice : public QFrame {
    Q_OBJECT
public:
    enum class Edge { Top, Bottom };

    // Lies over the `edge` of `covered`, as its sibling; hides for good when `covered` goes,
    // as the page does first when its window closes.
    explicit BrowserNotice(QWidget* covered, Edge edge = Edge::Top);

    void showNotice(const QString& text);
    QString text() const;
    // Lies just below `above` while that one is shown, so that neither hides the other.
    void setStackedBelow(BrowserNotice* above);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followCovered();

    QPointer<QWidget> m_covered;
    Edge m_edge;
    QLabel* m_text;
    QToolButton* m_close;
    QPointer<BrowserNotice> m_above;
};
