// TfrmOptions: the options window, created hidden at start-up and alive until
// the program ends. Its pages come with the alarm, language and about parts.
#pragma once

#include <QWidget>

class TfrmOptions : public QWidget {
    Q_OBJECT
public:
    explicit TfrmOptions(QWidget *parent = nullptr);
    ~TfrmOptions() override;

    static constexpr int DesignClientWidth = 558;
    static constexpr int DesignClientHeight = 535;

    // Outer size and place, as stored in the settings file.
    QRect outerGeometry() const;
    void setOuterHeight(int height);
    void setOuterWidth(int width);
    void setOuterLeft(int left);
    void setOuterTop(int top);

protected:
    void changeEvent(QEvent *event) override;

private:
    QSize frameExtra() const;
    void retranslateUi();
};

extern TfrmOptions *frmOptions;
