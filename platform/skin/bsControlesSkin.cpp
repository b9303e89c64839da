#include "platform/skin/bsControlesSkin.h"

#include "platform/vcl/Images.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace vsm::skin {

vcl::TRect LireRectangle(const TbsDataSkinControl* ADescription, const QString& ANom) {
    if (!ADescription)
        return {};
    const QStringList parties = ADescription->Proprietes.value(ANom).split(QLatin1Char(','));
    if (parties.size() != 4)
        return {};
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parties[i].trimmed().toInt(&ok);
        if (!ok)
            return {};
    }
    if (v[2] < v[0] || v[3] < v[1])
        return {};
    return {v[0], v[1], v[2], v[3]};
}

int LireEntier(const TbsDataSkinControl* ADescription, const QString& ANom, int ADefaut) {
    if (!ADescription || !ADescription->Proprietes.contains(ANom))
        return ADefaut;
    bool ok = false;
    const int v = ADescription->Proprietes.value(ANom).trimmed().toInt(&ok);
    return ok ? v : ADefaut;
}

// ---------------------------------------------------------- skin control

TbsSkinControl::TbsSkinControl(vcl::TCustomControl* AOwner) : vcl::TCustomControl(AOwner) {}
TbsSkinControl::~TbsSkinControl() = default;

const TbsDataSkinControl* TbsSkinControl::Description() const {
    return SkinData() && IndexSkin() >= 0 ? SkinData()->ControlData(IndexSkin()) : nullptr;
}

void TbsSkinControl::SetSkinData(TbsSkinData* AValeur) {
    TbsControleSkin::SetSkinData(AValeur);
    GetSkinData();
    CreateControlRegion();
    Invalidate();
}

void TbsSkinControl::GetSkinData() {
    FPicture = nullptr;
    FSkinRect = {};
    const TbsDataSkinControl* d = Description();
    if (!d)
        return;
    const int i = SkinData()->GetPictureIndex(d->Proprietes.value(QStringLiteral("Picture")));
    if (i >= 0 && size_t(i) < SkinData()->ActivePictures().size())
        FPicture = SkinData()->ActivePictures()[size_t(i)].get();
    FSkinRect = LireRectangle(d, QStringLiteral("SkinRect"));
    if (FPicture && FSkinRect.Width() <= 0)
        FSkinRect = {0, 0, FPicture->Width(), FPicture->Height()};
}

void TbsSkinControl::EraseBackground() {}

void TbsSkinControl::DrawSkin(vcl::TCanvas& ACanvas) {
    QPainter* p = vcl::PeintreDe(ACanvas);
    if (FPicture && p && FSkinRect.Width() > 0 && FSkinRect.Height() > 0) {
        const QRect source(FSkinRect.Left, FSkinRect.Top, FSkinRect.Width(), FSkinRect.Height());
        p->drawImage(QRect(0, 0, Width(), Height()), FPicture->Image(), source);
        return;
    }
    ACanvas.Brush().Style = vcl::TBrushStyle::bsSolid;
    ACanvas.Brush().Color = Color;
    ACanvas.FillRect(ClientRect());
}

void TbsSkinControl::Paint() {
    EraseBackground();
    DrawSkin(Canvas());
}

void TbsSkinControl::Resize() { CreateControlRegion(); }

// ------------------------------------------------------------ scroll bar

TbsSkinScrollBar::TbsSkinScrollBar(vcl::TCustomControl* AOwner) : TbsSkinControl(AOwner) {
    SetSkinDataName(QStringLiteral("hscrollbar"));
}

void TbsSkinScrollBar::DrawStretched(vcl::TCanvas& ACanvas, const vcl::TRect& ARect, int ADebut, int AFin) {
    QPainter* p = vcl::PeintreDe(ACanvas);
    if (!FPicture || !p || ARect.Width() <= 0 || ARect.Height() <= 0)
        return;
    const QImage& image = FPicture->Image();
    const int w = Width(), h = Height();
    if (Kind == TScrollBarKind::sbHorizontal) {
        const int a = std::clamp(ADebut, 0, ARect.Width()), b = std::clamp(AFin, 0, ARect.Width() - a);
        p->drawImage(QRect(0, 0, a, h), image, QRect(ARect.Left, ARect.Top, a, ARect.Height()));
        p->drawImage(QRect(a, 0, std::max(0, w - a - b), h), image,
                     QRect(ARect.Left + a, ARect.Top, std::max(1, ARect.Width() - a - b), ARect.Height()));
        p->drawImage(QRect(w - b, 0, b, h), image, QRect(ARect.Right - b, ARect.Top, b, ARect.Height()));
    } else {
        const int a = std::clamp(ADebut, 0, ARect.Height()), b = std::clamp(AFin, 0, ARect.Height() - a);
        p->drawImage(QRect(0, 0, w, a), image, QRect(ARect.Left, ARect.Top, ARect.Width(), a));
        p->drawImage(QRect(0, a, w, std::max(0, h - a - b)), image,
                     QRect(ARect.Left, ARect.Top + a, ARect.Width(), std::max(1, ARect.Height() - a - b)));
        p->drawImage(QRect(0, h - b, w, b), image, QRect(ARect.Left, ARect.Bottom - b, ARect.Width(), b));
    }
}

// ----------------------------------------------------------------- gauge

TbsSkinGauge::TbsSkinGauge(vcl::TCustomControl* AOwner) : TbsSkinControl(AOwner) {
    SetSkinDataName(QStringLiteral("gauge"));
}

void TbsSkinGauge::GetSkinData() {
    TbsSkinControl::GetSkinData();
    FProgressRect = LireRectangle(Description(), QStringLiteral("ProgressRect"));
}

void TbsSkinGauge::DrawSkin(vcl::TCanvas& ACanvas) {
    QPainter* p = vcl::PeintreDe(ACanvas);
    const int etendue = std::max(1, MaxValue - MinValue);
    const int largeur = int(int64_t(Width()) * std::clamp(Value - MinValue, 0, etendue) / etendue);
    if (FPicture && p && FSkinRect.Width() > 0) {
        p->drawImage(QRect(0, 0, Width(), Height()), FPicture->Image(),
                     QRect(FSkinRect.Left, FSkinRect.Top, FSkinRect.Width(), FSkinRect.Height()));
        if (FProgressRect.Width() > 0 && largeur > 0)
            p->drawImage(QRect(0, 0, largeur, Height()), FPicture->Image(),
                         QRect(FProgressRect.Left, FProgressRect.Top, FProgressRect.Width(), FProgressRect.Height()));
        return;
    }
    TbsSkinControl::DrawSkin(ACanvas);
}

} // namespace vsm::skin
