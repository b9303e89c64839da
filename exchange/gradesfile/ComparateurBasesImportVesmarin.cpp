#include "exchange/gradesfile/ComparateurBasesImportVesmarin.h"

#include "core/meta/ChampsRTTI.h"

#include <algorithm>

namespace vsm {

namespace {

bool AncetreDans(const TInfoChamp* AChamp, const TListeInfoChamps& AListe) {
    for (const TInfoChamp* p = AChamp->FParent; p; p = p->FParent)
        if (ChampDansListe(p, AListe))
            return true;
    return false;
}

} // namespace

TComparateurTableXiImportVesmarin::TComparateurTableXiImportVesmarin(
    TXiClientServeur_* AXiSrc, const TypeEnsembleString& AChampsNonCompares,
    TAssociationClasseComparateur* AAssociationClasseComparateur, TTranslateurReference* ATranslateurReferences,
    TXiClientServeur_* AXiDest, const TypeEnsembleString& AChampsAAfficher)
    : TComparateurTableXi(AXiSrc, AXiDest), FChampsNonCompares(AChampsNonCompares) {
    SetAssociationClasseComparateur(AAssociationClasseComparateur);
    SetTranslateurReferences(ATranslateurReferences);
    // The fields that describe an article in messages.
    const TListeInfoChamps champs = FXiSrc->InfosChamps().GetListeChamps();
    if (AChampsAAfficher.Count() > 1) {
        for (TInfoChamp* champ : champs)
            if (AChampsAAfficher.Contains(MinusculesAscii(champ->FNomChamp)))
                FChampsAAfficher.push_back(champ);
        FMoinsDeChampsAAfficher = true;
    } else {
        FChampsAAfficher = champs;
    }
}

TComparateurTableXiImportVesmarin::~TComparateurTableXiImportVesmarin() = default;

void TComparateurTableXiImportVesmarin::PreparerRecherche() {
    // The search index lives as long as the comparer: it follows the
    // destination table's writes, so the merge's own creations are found too.
    if (FIndexTrouverArticle)
        return;
    const TListeInfoChamps autoReferences = FXiDest->ChampsAutoReferences();
    TListeInfoChamps compares;
    for (TInfoChamp* champ : FXiDest->InfosChamps().GetListeChamps()) {
        if (FChampsNonCompares.Contains(MinusculesAscii(champ->FNomChamp)) || !champ->FComparateur)
            continue;
        if (!ChampDansListe(champ, autoReferences) && !AncetreDans(champ, compares))
            compares.push_back(champ);
    }
    FIndexTrouverArticle = FXiDest->IndexUniqueSansAutoReference();
    if (!FIndexTrouverArticle) {
        FIndexComparaisonChamps = std::make_unique<TIndexComparaisonChamps>(FXiDest, compares);
        FIndexTrouverArticle = FIndexComparaisonChamps.get();
    }
}

void TComparateurTableXiImportVesmarin::RechercheDepuisNumero(uint32_t ANumeroArticleXiSrc,
                                                              uint32_t& ANumeroArticleXiDest, IPtr<IErreur>& AErreur) {
    ANumeroArticleXiDest = 0;
    AErreur = nullptr;
    if (FRecherchesEnCours.count(ANumeroArticleXiSrc) != 0) {
        AErreur = IPtr<IErreur>(Creer<TErreur>(QStringLiteral("Table %1 : références circulaires depuis le numéro %2")
                                                   .arg(FXiSrc->ToString())
                                                   .arg(ANumeroArticleXiSrc)));
        return;
    }
    PreparerRecherche();
    FRecherchesEnCours.insert(ANumeroArticleXiSrc);
    struct TFin {
        TComparateurTableXiImportVesmarin* F;
        uint32_t N;
        ~TFin() { F->FRecherchesEnCours.erase(N); }
    } fin{this, ANumeroArticleXiSrc};

    FTableVerifAutoRef = FXiSrc->ClasseTable();
    FAvecAutoReferencement = false;
    AErreur = TrouverArticleUnique(ANumeroArticleXiSrc, ANumeroArticleXiDest);
    if (!FAvecAutoReferencement) {
        FTableVerifAutoRef.reset();
        return;
    }
    // A reference to the table itself was left empty: the articles matched
    // that way are matched again now that more counterparts are known.
    if (ANumeroArticleXiDest != 0)
        FNumerosArticlesTrouves.Append(ANumeroArticleXiSrc);
    FTableVerifAutoRef.reset();
    FAvecAutoReferencement = false;
    for (const uint32_t numero : FNumerosArticlesTrouves) {
        uint32_t ignore = 0;
        (void)TrouverArticleUnique(numero, ignore);
    }
}

uint32_t TComparateurTableXiImportVesmarin::TraduireReference(TXiClientServeur_* ATable, uint32_t ANumero,
                                                              bool AParIdent) {
    if (ANumero == 0)
        return 0;
    if (FTableVerifAutoRef && ATable->ClasseTable() == *FTableVerifAutoRef) {
        FAvecAutoReferencement = true;
        return 0;
    }
    TComparateurTableXiImportVesmarin* comparateur = nullptr;
    if (FAssociationClasseComparateur) {
        const auto it = FAssociationClasseComparateur->find(ATable->ClasseTable());
        if (it != FAssociationClasseComparateur->end())
            comparateur = dynamic_cast<TComparateurTableXiImportVesmarin*>(it->second);
    }
    uint32_t destination = 0;
    if (!FTranslateurReferences || !FTranslateurReferences->GetReference(ATable->ClasseTable(), ANumero, destination)) {
        // A table absent from one of the bases has no counterpart to give.
        if (!comparateur)
            return 0;
        IPtr<IErreur> erreur;
        comparateur->RechercheDepuisNumero(ANumero, destination, erreur);
        if (erreur || destination == 0)
            throw ExceptionTranslationNumero(ATable->ToString(), ANumero);
    }
    if (!AParIdent)
        return destination;
    return comparateur ? comparateur->XiDest()->IdentDeNumero(destination) : 0;
}

TComparateurBasesImportVesmarin::TComparateurBasesImportVesmarin(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest)
    : TComparateurBasesKOR(ABaseXiSrc, ABaseXiDest) {}

TComparateurBasesImportVesmarin::~TComparateurBasesImportVesmarin() = default;

void TComparateurBasesImportVesmarin::CreerComparateursTables(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest) {
    FTranslateurReferences = std::make_unique<TTranslateurReference>(true);
    for (int32_t i = 0; i < ABaseXiSrc->NombreTables(); ++i) {
        TXiClientServeur_* source = ABaseXiSrc->GetTableFromIndex(i);
        const std::type_index classe = source->ClasseTable();
        TXiClientServeur_* destination = ABaseXiDest->GetTableFromType(classe);
        if (!destination)
            continue;
        AjouterComparateur(classe, std::make_unique<TComparateurTableXiImportVesmarin>(
                                       source, GetChampsNonCompares(classe), AssociationClasseComparateur(),
                                       FTranslateurReferences.get(), destination, GetChampsAAfficher(classe)));
    }
}

TComparateurTableXiImportVesmarin*
TComparateurBasesImportVesmarin::GetComparateurTableXiImportVesmarin(std::type_index AClasse) const {
    return dynamic_cast<TComparateurTableXiImportVesmarin*>(GetComparateurTable(AClasse));
}

} // namespace vsm
