#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a piece of work once, from the event loop, right after a widget's first paint: work that
// the first picture need not wait for.
class AfterFirstPaint : public QObject
{
    Q_OBJECT

public:
    // Watches `widget` (it becomes the watcher's parent) and runs `work` once.
    AfterFirstPaint(QWidget *widget, std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_widget;
    std::function<void()> m_work;
};
