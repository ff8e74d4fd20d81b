#pragma once
// The window of a CDialog: hands its keys, close requests, painting and size changes to
// the dialog object instead of acting on them itself.

#include "ui/qt/WndLink.h"

#include <QDialog>
#include <QSize>

namespace ui {

class CDialog;

class DialogWidget : public QDialog, public WndLink {
public:
    explicit DialogWidget(QWidget* parent);

    CDialog* Dialog() const;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void OpenKeyboardContextMenu();
    void DeliverSize(const QSize& client);

    // The frame the window had at its last size message: window size minus client size.
    QSize m_frame;
};

} // namespace ui
