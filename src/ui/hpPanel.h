#pragma once
// The program's panel family: ThpPanel (own bevel colours, a one-pixel border colour, drop shadows along the right
// and bottom edge, slide-in placement beside a dock control), ThpMousePanel (enter/leave events), ThpPaintPanel
// (a background pattern choice), the patterned scroll box and control grid, the pattern painter and the shadow
// window. The pattern painter draws nothing: every patterned surface shows its plain background colour.
#include "platform/AlignLayout.h"
#include "platform/VclControls.h"
#include "platform/VclTypes.h"

#include <QPointer>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <optional>

enum class enumAnimRichtung : std::uint8_t {
    eAnimRichtungNachLinks = 0,
    eAnimRichtungNachOben = 1,
    eAnimRichtungNachRechts = 2,
    eAnimRichtungNachUnten = 3
};

enum class enumPaintPanelMuster : std::uint8_t {
    ePaintPNone,
    ePaintPHauptwin,
    ePaintPHauptwinGrau,
    ePaintPSeiten,
    ePaintPSeitenHell,
    ePaintPSeitenHellHell,
    ePaintPSeitenGrau,
    ePaintPListItem,
    ePaintPListItemAktiv,
    ePaintPColorItemLine,
    ePaintPColorItemVoll,
    ePaintPAbgerundetUG,
    ePaintPAbgerundetUGO,
    ePaintPAbgerundetUGL,
    ePaintPAbgerundetUGU,
    ePaintPAbgerundetUGR,
    ePaintPSeitenAbgerundet,
    ePaintPSeitenAbgerundetO,
    ePaintPSeitenAbgerundetL,
    ePaintPSeitenAbgerundetU,
    ePaintPSeitenAbgerundetR,
    ePaintPSeitenHellAbgerundet,
    ePaintPSeitenHellAbgerundetO,
    ePaintPSeitenHellAbgerundetL,
    ePaintPSeitenHellAbgerundetU,
    ePaintPSeitenHellAbgerundetR,
    ePaintPSeitenAbgerundetHell
};

enum class enumThemaMusterID : std::uint8_t {
    eThemaMusterIDNone,
    eThemaMusterIDViereck,
    eThemaMusterIDKreis,
    eThemaMusterIDIOTA,
    eThemaMusterIDEigDaten,
    eThemaMusterPrinted,
    eThemaMusterIDCluster,
    eThemaMusterIDClusterDX,
    eThemaMusterIDClusterWWV,
    eThemaMusterIDCB,
    eThemaMusterIDHG,
    eThemaMusterIDDOK,
    eThemaMusterIDLDK,
    eThemaMusterIDPrefix,
    eThemaMusterIDStation,
    eThemaMusterIDUS,
    eThemaMusterIDDipAuswertung,
    eThemaMusterIDDipDiplom,
    eThemaMusterIDDipFilter,
    eThemaMusterIDStat,
    eThemaMusterIDContest,
    eThemaMusterIDContestLog,
    eThemaMusterIDLighthouse,
    eThemaMusterIDSat,
    eThemaMusterIDOrteDL,
    eThemaMusterIDOrteWelt,
    eThemaMusterIDLogs,
    eThemaMusterIDQSLM,
    eThemaMusterIDQSO,
    eThemaMusterIDRunde,
    eThemaMusterIDPrinted,
    eThemaMusterIDBaken,
    eThemaMusterIDChat,
    eThemaMusterIDStatDXCC,
    eThemaMusterIDStatWAE,
    eThemaMusterIDStatDOK,
    eThemaMusterIDStatLDK,
    eThemaMusterIDStatIOTA,
    eThemaMusterIDStatCQ,
    eThemaMusterIDStatITU,
    eThemaMusterIDStatUSStaat,
    eThemaMusterIDStatUSCounty,
    eThemaMusterIDStatKontinent,
    eThemaMusterIDStatLoc,
    eThemaMusterIDQSLBibliotheken
};

enum class TPanelBevel : std::uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum class TControlSide : std::uint8_t { csRight = 0, csBottom = 1 };

class ThpShadowWindow;

class ThpPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ThpPanel(QWidget* parent = nullptr);
    ~ThpPanel() override;

    static constexpr TColor StdLightColor = tcolor(0xFF000014);
    static constexpr TColor StdShadowColor = tcolor(0xFF000010);

    // Colour of the panel; with ParentColor the parent's colour is shown instead.
    TColor Color() const;
    void setColor(TColor c);
    bool ParentColor() const { return m_parentColor; }
    void setParentColor(bool b);
    // ParentBackground: the panel shows its parent's background (not its own colour) while true.
    bool ParentBackground() const { return m_parentBackground; }
    void setParentBackground(bool b);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& s)
    {
        m_caption = s;
        update();
    }
    TAlignment Alignment = TAlignment::taCenter;

    TPanelBevel BevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(TPanelBevel b);
    TPanelBevel BevelInner() const { return m_bevelInner; }
    void setBevelInner(TPanelBevel b);
    int BevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int w);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int w);
    // Single border: a one-pixel frame around the panel (in BorderColor when set).
    bool BorderSingle() const { return m_borderSingle; }
    void setBorderSingle(bool b);
    bool Ctl3D = true;

    TColor BorderColor() const { return m_borderColor; }
    void setBorderColor(TColor c);
    TColor LightColor() const { return m_lightColor; }
    void setLightColor(TColor c);
    TColor ShadowColor() const { return m_shadowColor; }
    void setShadowColor(TColor c);
    bool Shadow() const { return m_shadow; }
    void setShadow(bool b);

    virtual void ShowShadows();
    virtual void HideShadows();
    ThpShadowWindow* RShadow() const { return m_rShadow; }
    ThpShadowWindow* BShadow() const { return m_bShadow; }

    // Places the panel beside DockControl, on the side eRichtung (reversed when there is no room), extending
    // along it in eAusdehnung, and shows it.
    void AnimOpen(enumAnimRichtung eRichtung, QWidget* DockControl, enumAnimRichtung eAusdehnung);
    void AnimClose();
    enumAnimRichtung animRichtung = enumAnimRichtung::eAnimRichtungNachLinks;
    void ChangeScale_(int M, int D) { vcl::ChangeScale(this, M, D); }

    // The system's drop-shadow setting: nullopt when the query fails. Reported as off on this platform.
    static std::function<std::optional<bool>()> systemSchattenAbfrage;

    // Paints the panel onto a painter (bevels, border width, colour, caption).
    void zeichne(QPainter& p);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void randNeu();
    void setzePalettenFarbe(TColor c);
    bool m_paletteGesetzt = false;
    TColor m_color = clBtnFace;
    bool m_parentColor = false;
    bool m_parentBackground = false;
    QString m_caption;
    TPanelBevel m_bevelOuter = TPanelBevel::bvRaised;
    TPanelBevel m_bevelInner = TPanelBevel::bvNone;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    bool m_borderSingle = false;
    TColor m_borderColor = 0;
    TColor m_lightColor = StdLightColor;
    TColor m_shadowColor = StdShadowColor;
    bool m_shadow = false;
    QPointer<ThpShadowWindow> m_bShadow, m_rShadow;
};

class ThpMousePanel : public ThpPanel
{
    Q_OBJECT
public:
    using ThpPanel::ThpPanel;

signals:
    void OnMouseEnter(QObject* sender);
    void OnMouseLeave(QObject* sender);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

class ThpPaintPanel : public ThpMousePanel
{
    Q_OBJECT
public:
    using ThpMousePanel::ThpMousePanel;
    bool forcewechsel = false;
    bool ListItemAktivFarbNrKeinSchalter = false;
    bool RundungOhneRahmen = false;
    enumPaintPanelMuster Muster = enumPaintPanelMuster::ePaintPNone;
    void SetThemaMusterID(enumThemaMusterID, bool) {}
};

// A scroll box with a pattern choice; the wheel repaints it and scrolls as usual.
class ThpPaintScrollBox : public QScrollArea
{
    Q_OBJECT
public:
    explicit ThpPaintScrollBox(QWidget* parent = nullptr);
    enumPaintPanelMuster Muster() const { return m_muster; }
    void SetMuster(enumPaintPanelMuster m);
    enumThemaMusterID ThemaMusterID = enumThemaMusterID::eThemaMusterIDNone;
    int althpos = 0, altvpos = 0;

signals:
    void OnScrollVert(QObject* sender);
    void OnScrollHorz(QObject* sender);

private:
    enumPaintPanelMuster m_muster = enumPaintPanelMuster::ePaintPNone;
};

// The grid of repeated panels of an owner-drawn list: PanelCount panels in ColCount columns and RowCount rows,
// each PanelWidth x PanelHeight. The browse lists draw each panel themselves.
class ThpPaintDBCtrlGrid : public QWidget
{
    Q_OBJECT
public:
    explicit ThpPaintDBCtrlGrid(QWidget* parent = nullptr);
    int altFocusPanel = 0;
    enumThemaMusterID ThemaMusterID = enumThemaMusterID::eThemaMusterIDNone;
    std::function<void(QWidget*, int)> OnDrawueberschrift; // stored, never called here
    int ColCount = 1, RowCount = 3;
    int PanelCount() const { return ColCount * RowCount; }
    enumPaintPanelMuster Muster() const { return m_muster; }
    void setMuster(enumPaintPanelMuster m);
    // Client rectangle of panel i.
    vcl::TRect GetPanelBounds(int i) const;
    // Repaints the grid when the cursor stands over a panel other than altFocusPanel; x and y are not used.
    void DrawZeileUnterMouse(int x, int y);
    // Where the cursor is, in screen coordinates (tests replace it).
    static std::function<QPoint()> cursorPos;
    int invalidiert = 0; // counts the repaints asked for

private:
    enumPaintPanelMuster m_muster = enumPaintPanelMuster::ePaintPNone;
};

class ThpPaintFkt
{
public:
    bool forcewechselThemaMuster = false;
    // Draws nothing and answers false: the surfaces keep their plain background.
    bool Paint(enumPaintPanelMuster, enumThemaMusterID, QWidget*, void* canvas, void* dc, const vcl::TRect* ausschnitt,
               int dx, int dy)
    {
        return false;
    }
    void PaintThemaMuster(QWidget*, void* canvas, void* dc, const vcl::TRect* ausschnitt, int dx, int dy,
                          enumThemaMusterID, quint8 colornr)
    {
    }
};
extern ThpPaintFkt* oPaintFkt;

// Hue, luminance and saturation on the 0..240 scale, as the platform's colour conversion gives them.
void ColorRGBToHLS(TColor rgb, int& H, int& L, int& S);
TColor ColorHLSToRGB(int H, int L, int S);

// The drop shadow beside a control: a top-most window showing the darkened screen below it.
class ThpShadowWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ThpShadowWindow(QWidget* owner = nullptr);
    static ThpShadowWindow* CreateShadow(QWidget* owner, TControlSide side);
    TControlSide FSide = TControlSide::csRight;
    QImage FDesktop;
    void SetControl(QWidget* c);
    QWidget* Control() const { return m_control; }
    // Moves the window; while it is hidden the screen below is captured and darkened.
    void SetBounds(int l, int t, int w, int h);
    // Darkens a captured area for a side: pixels of luminance above 57 move towards black.
    static void Abdunkeln(QImage& img, TControlSide side);
    // Captures the screen area (null image where the platform allows no capture).
    static std::function<QImage(const QRect&)> bildschirmAusschnitt;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPointer<QWidget> m_control;
};
