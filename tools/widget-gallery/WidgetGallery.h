#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QVBoxLayout;

// Shows every state of the widget kit side by side: frozen pictures of the
// states the pointer would have to hold, and live widgets to try.
class WidgetGallery : public QWidget {
    Q_OBJECT

public:
    explicit WidgetGallery(QWidget* parent = nullptr);

private:
    void createButtonRow();
    void createLinkRow();
    void createTreeRow();
    void createMenuRow();
    void createDialogRow();

    QWidget* AddSection(const QString& Title);
    void AddPicture(QWidget* Section, const QPixmap& Picture, const QString& Caption);

    QVBoxLayout* FLayout = nullptr;
    QLabel* FStatus = nullptr;
};
