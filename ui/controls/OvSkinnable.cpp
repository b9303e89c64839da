#include "ui/controls/OvSkinnable.h"

#include "platform/rtl/Exceptions.h"
#include "platform/skin/bsSkinData.h"
#include "platform/vcl/Controles.h"
#include "ui/controls/OvbsSkinData.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

// The companions alive, in the order they were made.
std::vector<TOvSkinnableCompagnon*>& Compagnons() {
    static std::vector<TOvSkinnableCompagnon*> compagnons;
    return compagnons;
}

bool Vivant(TOvSkinnableCompagnon* ACompagnon) {
    const auto& c = Compagnons();
    return std::find(c.begin(), c.end(), ACompagnon) != c.end();
}

} // namespace

TOvSkinnableCompagnon* SkinnableDe(const vcl::TCustomControl* AControl) {
    if (!AControl)
        return nullptr;
    for (TOvSkinnableCompagnon* c : Compagnons())
        if (c->Control() == AControl)
            return c;
    return nullptr;
}

// ------------------------------------------------------------ companions

TOvSkinnableCompagnon::TOvSkinnableCompagnon(vcl::TCustomControl* AControl)
    : TObjetInterfacable(false), FControl(AControl) {
    if (FControl)
        Compagnons().push_back(this);
}

TOvSkinnableCompagnon::~TOvSkinnableCompagnon() {
    auto& c = Compagnons();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool TOvSkinnableCompagnon::Init() {
    TOvbsSkinData* s = nullptr;
    const bool trouve = TOutilSkinnable::ChercherSkinDataParent(FControl, s);
    if (trouve)
        SetOvSkinData(s);
    return trouve;
}

void TOvSkinnableCompagnon::InitSiNecessaire() {
    if (!IsInitialized())
        Init();
}

TOvCustomSkinnable::TOvCustomSkinnable(vcl::TCustomControl* AControl) : TOvSkinnableCompagnon(AControl) {}

void TOvCustomSkinnable::SetOvSkinData(TOvbsSkinData* ASkinData) {
    if (ASkinData == FOvSkinData)
        return;
    FOvSkinData = ASkinData;
    TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
    if (ASkinData && FOnInitialiseSkinData)
        FOnInitialiseSkinData(ASkinData);
}

bool TOvCustomSkinnable::IsInitialized() {
    if (FControl && FControl->Designing())
        return true;
    return FOvSkinData != nullptr;
}

void TOvCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
    if (ATraiteControleFils)
        SetOvSkinData(nullptr);
    else
        FOvSkinData = nullptr;
}

TOvBSCustomSkinnable::TOvBSCustomSkinnable(vcl::TCustomControl* AControl) : TOvSkinnableCompagnon(AControl) {}

skin::TbsControleSkin* TOvBSCustomSkinnable::ControleMoteur() const {
    return dynamic_cast<skin::TbsControleSkin*>(FControl);
}

TOvbsSkinData* TOvBSCustomSkinnable::GetOvSkinData() {
    skin::TbsControleSkin* c = ControleMoteur();
    if (!c || !c->SkinData())
        return nullptr;
    auto* s = dynamic_cast<TOvbsSkinData*>(c->SkinData());
    if (!s)
        throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    return s;
}

void TOvBSCustomSkinnable::Ecrire(TOvbsSkinData* ASkinData) {
    skin::TbsControleSkin* c = ControleMoteur();
    if (!c)
        return;
    c->SetSkinData(ASkinData);
    const auto famille = c->FamilleSkin();
    if (!ASkinData && (famille == skin::TFamilleControleSkin::fcControleSkin ||
                       famille == skin::TFamilleControleSkin::fcControleGraphiqueSkin))
        c->SetIndexSkin(-1);
}

void TOvBSCustomSkinnable::SetOvSkinData(TOvbsSkinData* ASkinData) {
    skin::TbsControleSkin* c = ControleMoteur();
    const bool change = c && c->SkinData() != ASkinData;
    if (change) {
        Ecrire(ASkinData);
        if (ASkinData)
            TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
    }
    if (ASkinData && FOnInitialiseSkinData)
        FOnInitialiseSkinData(ASkinData);
}

bool TOvBSCustomSkinnable::IsInitialized() {
    if (FControl && FControl->Designing())
        return true;
    skin::TbsControleSkin* c = ControleMoteur();
    return c && c->SkinData();
}

void TOvBSCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
    if (ATraiteControleFils)
        SetOvSkinData(nullptr);
    else
        Ecrire(nullptr);
}

// ----------------------------------------------------------------- tools

bool TOutilSkinnable::ChercherSkinData(vcl::TCustomControl* AControl, TOvbsSkinData*& AObjetSkinData) {
    if (TOvSkinnableCompagnon* c = SkinnableDe(AControl); c && c->IsInitialized()) {
        AObjetSkinData = c->GetOvSkinData();
        return true;
    }
    return ChercherSkinDataParent(AControl, AObjetSkinData);
}

bool TOutilSkinnable::ChercherSkinDataParent(vcl::TCustomControl* AControl, TOvbsSkinData*& AObjetSkinData) {
    AObjetSkinData = nullptr;
    if (!AControl)
        return false;
    // Parent chains are finite unless the layer let a cycle through: bounded.
    int garde = 0;
    for (vcl::TCustomControl* p = AControl->Parent(); p && garde < 10000; p = p->Parent(), ++garde) {
        if (TOvSkinnableCompagnon* c = SkinnableDe(p); c && c->IsInitialized()) {
            AObjetSkinData = c->GetOvSkinData();
            return true;
        }
    }
    return false;
}

void TOutilSkinnable::PropagerSkinData(vcl::TCustomControl* AControl, TOvbsSkinData* ASkinData) {
    if (!AControl)
        return;
    // The skinnable controls whose way up to AControl crosses only plain
    // controls (or controls being destroyed) are the ones the walk reaches.
    const std::vector<TOvSkinnableCompagnon*> instantane = Compagnons();
    for (TOvSkinnableCompagnon* c : instantane) {
        if (!Vivant(c) || c->Control() == AControl || c->EnDestruction())
            continue;
        bool atteint = false;
        int garde = 0;
        for (vcl::TCustomControl* p = c->Control()->Parent(); p && garde < 10000; p = p->Parent(), ++garde) {
            if (p == AControl) {
                atteint = true;
                break;
            }
            if (TOvSkinnableCompagnon* intermediaire = SkinnableDe(p); intermediaire && !intermediaire->EnDestruction())
                break;
        }
        if (!atteint)
            continue;
        if (!c->IsInitialized() || !ASkinData)
            c->SetOvSkinData(ASkinData);
    }
}

} // namespace vsm
