// TfrmOptions: the options window, created hidden at start-up and alive until
// the program ends. It holds the alarms, language and about pages, the bottom
// bar, the status bar, the hint display and the alarm watch.
#pragma once

#include <QAction>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QWidget>

class AboutPage;
class AlarmsPage;
class AlarmWatch;
class TimeSource;
class LanguagePage;

class TfrmOptions : public QWidget {
    Q_OBJECT
public:
    // The alarm watch reads the time from clock, which must outlive the window.
    explicit TfrmOptions(const TimeSource &clock, QWidget *parent = nullptr);
    ~TfrmOptions() override;

    static constexpr int DesignClientWidth = 558;
    static constexpr int DesignClientHeight = 535;

    QTabWidget *LMDPageControl = nullptr;
    AlarmsPage *LMDtsAlarmes = nullptr;
    LanguagePage *LMDtsIdioma = nullptr;
    AboutPage *LMDtsAcerca = nullptr;
    QWidget *Panel1 = nullptr;
    QPushButton *btnHelp = nullptr;
    QPushButton *btnClose = nullptr;
    QStatusBar *StatusBar = nullptr;
    QAction *ActionClose = nullptr;
    QAction *ActionHelp = nullptr;
    // The alarm watch: ticks every second for the whole life of the program.
    AlarmWatch *Timer1 = nullptr;
    // The path of the alarm sound being started.
    QString som1;

    enum class HintTarget { Memo, StatusBar };
    HintTarget hintTarget() const { return m_hintTarget; }
    void ShowHintInMemo(const QString &hint);
    void ShowHintInStatusBar(const QString &hint);

    void ActionCloseExecute();
    void JvClockAlarm();
    // Shows the window without waiting for it.
    void showOptions();

    // Outer size and place, as stored in the settings file.
    QRect outerGeometry() const;
    void setOuterHeight(int height);
    void setOuterWidth(int width);
    void setOuterLeft(int left);
    void setOuterTop(int top);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The update handlers of the pages.
    void updateActions();
    void createFrame();
    void pageAboutToShow(int index);
    void applyHint(const QString &hint);
    QSize frameExtra() const;
    void retranslateUi();
    void applyLanguageFonts();

    HintTarget m_hintTarget = HintTarget::Memo;
    QString m_lastHint;
};

extern TfrmOptions *frmOptions;
