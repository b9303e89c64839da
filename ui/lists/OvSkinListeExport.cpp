// The copy of a skinned list to the clipboard, and the text of a group of
// lists that one screen shows as one table.

#include "ui/lists/OvSkinListe.h"

#include "ui/lists/ExtractionListe.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <algorithm>

namespace vsm {

namespace {

const QString cFinLigne = QStringLiteral("\r\n");
constexpr QChar cTabulation = QChar(9);

QString Repeter(QChar ASeparateur, int64_t ANombre) {
    return ANombre > 0 ? QString(qsizetype(ANombre), ASeparateur) : QString();
}

} // namespace

IPtr<IFournisseurTexteRemplacementImage>& FournisseurTexteRemplacementImage() {
    static IPtr<IFournisseurTexteRemplacementImage> fournisseur;
    return fournisseur;
}

// ------------------------------------------------------------- one list

void TOvSkinListe::ExtraireLignes(QChar ASeparateur, std::vector<QString>& ALignes, int32_t& ANombreColonnes,
                                  QStringList* ANomsColonnes) {
    TSurAccederHintEvent hint;
    if (SurAccederHint)
        hint = [this](void*, int32_t AColonne, int32_t ALigne, QString& ANomCol, int32_t& ALargeurSup) {
            return SurAccederHint ? SurAccederHint(this, AColonne, ALigne, ANomCol, ALargeurSup) : QString();
        };
    TTraducteurGraphique traducteur;
    if (IPtr<IFournisseurTexteRemplacementImage> f = FournisseurTexteRemplacementImage())
        traducteur = [f](const QImage& AGraphic) { return f->TexteRemplacement(AGraphic); };
    ExtraireContenu(*FListe, ASeparateur, this, ALignes, ANomsColonnes, ANombreColonnes, hint, traducteur);
}

QString TOvSkinListe::TexteCopie(QStringList* ANomsColonnes) {
    QString texte;
    if (IPtr<IGestionExportCSVMultiListes> groupe = GestionExportCSVMultiListes) {
        groupe->ExporterTexte(cTabulation, texte);
        return texte;
    }
    std::vector<QString> lignes;
    int32_t colonnes = 0;
    ExtraireLignes(cTabulation, lignes, colonnes, ANomsColonnes);
    for (const QString& l : lignes)
        texte += l + cFinLigne;
    return texte;
}

void TOvSkinListe::CopierListe(QStringList* ANomsColonnes) {
    const QString texte = TexteCopie(ANomsColonnes);
    if (QClipboard* pressePapiers = QGuiApplication::clipboard())
        pressePapiers->setText(texte);
}

// ---------------------------------------------------------------- group

TGestionExportCSVMultiListes::TGestionExportCSVMultiListes() = default;

TGestionExportCSVMultiListes::~TGestionExportCSVMultiListes() = default;

void TGestionExportCSVMultiListes::AjouterListe(TOvSkinListe* AListe, TypePositionExportListe APosition,
                                                int32_t ADecalageRow, int32_t ADecalageCol) {
    if (APosition.Rangee < 0 || APosition.Emplacement < 0)
        return;
    if (FPlacements.size() <= size_t(APosition.Rangee))
        FPlacements.resize(size_t(APosition.Rangee) + 1);
    std::vector<TypeInfosExportListe>& rangee = FPlacements[size_t(APosition.Rangee)];
    if (rangee.size() <= size_t(APosition.Emplacement))
        rangee.resize(size_t(APosition.Emplacement) + 1);
    rangee[size_t(APosition.Emplacement)] = {AListe, ADecalageRow, ADecalageCol};
    if (!AListe)
        return;
    // A list belongs to one group: the former one forgets it.
    IPtr<IGestionExportCSVMultiListes> ancien = AListe->GestionExportCSVMultiListes;
    AListe->GestionExportCSVMultiListes = IPtr<IGestionExportCSVMultiListes>(this);
    if (ancien && ancien.get() != static_cast<IGestionExportCSVMultiListes*>(this))
        ancien->RetirerListe(AListe);
}

void TGestionExportCSVMultiListes::RetirerListe(TOvSkinListe* AListe) {
    for (auto& rangee : FPlacements)
        for (TypeInfosExportListe& p : rangee)
            if (p.Liste == AListe)
                p = {};
}

void TGestionExportCSVMultiListes::ExporterTexte(QChar ASeparateur, QString& ATexte) {
    ATexte.clear();
    if (FPlacements.empty())
        return;
    struct TExtraction {
        std::vector<QString> Lignes;
        int32_t NbCols = 0;
    };
    // The placements are worked on in a copy: empty slots get their filler
    // height for this export only.
    std::vector<std::vector<TypeInfosExportListe>> placements = FPlacements;
    std::vector<std::vector<TExtraction>> extraits(placements.size());
    for (size_t k = 0; k < placements.size(); ++k) {
        extraits[k].resize(placements[k].size());
        for (size_t m = 0; m < placements[k].size(); ++m)
            if (TOvSkinListe* l = placements[k][m].Liste)
                l->ExtraireLignes(ASeparateur, extraits[k][m].Lignes, extraits[k][m].NbCols);
    }

    // Widths of the slot columns, taken from the first block-row holding a
    // list in that slot.
    const size_t nbColonnes = placements[0].size();
    std::vector<int64_t> largeurs(nbColonnes, -1);
    for (size_t m = 0; m < nbColonnes; ++m)
        for (size_t k = 0; k < placements.size(); ++k)
            if (m < placements[k].size() && placements[k][m].Liste) {
                largeurs[m] = int64_t(placements[k][m].DecalageCol) + extraits[k][m].NbCols;
                break;
            }

    for (size_t k = 0; k < placements.size(); ++k) {
        std::vector<TypeInfosExportListe>& rangee = placements[k];
        int64_t hauteur = -1;
        for (size_t m = 0; m < rangee.size(); ++m)
            if (rangee[m].Liste) {
                hauteur = int64_t(rangee[m].DecalageRow) + int64_t(extraits[k][m].Lignes.size());
                break;
            }
        for (TypeInfosExportListe& p : rangee)
            if (!p.Liste)
                p.DecalageRow = int32_t(std::clamp<int64_t>(hauteur, INT32_MIN, INT32_MAX));
        for (int64_t l = 0; l < hauteur; ++l) {
            QString ligne;
            for (size_t m = 0; m < rangee.size(); ++m) {
                const TypeInfosExportListe& p = rangee[m];
                if (l < p.DecalageRow) {
                    if (m < largeurs.size())
                        ligne += Repeter(ASeparateur, largeurs[m] - 1);
                    continue;
                }
                if (p.DecalageCol > 0)
                    ligne += Repeter(ASeparateur, p.DecalageCol);
                else if (m > 0)
                    ligne += ASeparateur;
                // A list shorter than the block-row gives nothing more.
                const std::vector<QString>& lignes = extraits[k][m].Lignes;
                const int64_t i = l - p.DecalageRow;
                if (i >= 0 && i < int64_t(lignes.size()))
                    ligne += lignes[size_t(i)];
            }
            ATexte += ligne + cFinLigne;
        }
    }
}

} // namespace vsm
