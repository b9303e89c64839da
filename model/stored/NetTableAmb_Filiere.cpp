#include "model/stored/NetTableAmb_Filiere.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Filiere.h"

namespace vsm {

namespace {

TXiFiliere* Filieres(TBaseXi* ABase) {
    return ABase ? static_cast<TXiFiliere*>(TableNetDansBase<TXiFiliere>(ABase)) : nullptr;
}

} // namespace

bool TActionRenommageLibelleArticleInitiaux::EstOrigineRenommee(TypeOrigineCreationFiliere AOrigine) {
    switch (AOrigine) {
    case OCF_Pre_Lycee_1ereSTI2D:
    case OCF_Pre_Lycee_1ereST2S:
    case OCF_Pre_Lycee_1ereSTD2A:
    case OCF_Pre_Lycee_TerSTI2D:
    case OCF_Pre_Lycee_TerST2S:
    case OCF_Pre_Lycee_TerST2DA:
        return true;
    default:
        return false;
    }
}

void TActionRenommageLibelleArticleInitiaux::Executer(uint32_t ANumeroArticle, IPtr<IErreur>&) {
    TXiFiliere* filieres = Filieres(FBaseXi);
    TypeFiliere f;
    if (!filieres || !filieres->LireArticleSiExiste(ANumeroArticle, f) || !EstOrigineRenommee(f.OrigineCreation))
        return;
    f.LibelleCourt = TXiFiliere::LibelleFiliereDOrigine(f.OrigineCreation);
    f.LibelleLong = f.LibelleCourt;
    filieres->Modifier(ANumeroArticle, f);
}

void TNetFiliere::CompleterLecture(const TypeNetFiliere&, TypeFiliere&, IPtr<IErreur>&, uint8_t) {
    if (FActionRenommage)
        FActionRenommage->SetInfos();
}

void TNetFiliereKORAvantAmberon::CompleterLecture(const TypeNetFiliereKORAvantAmberon&, TypeFiliere& ADestination,
                                                  IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = TXiFiliere::CodeDeLibelleNational(ADestination.LibelleCourt);
}

void TGestionnaireArticlesInitiauxFiliere::DeclarerArticlesParDefaut(bool ASansCreation) {
    TXiFiliere* filieres = Filieres(BaseXiAmb());
    if (!filieres)
        return;
    for (uint32_t o = 1; o <= uint32_t(OCF_DernierCodeNational); ++o) {
        const auto origine = TypeOrigineCreationFiliere(o);
        const QString libelle = TXiFiliere::LibelleFiliereDOrigine(origine);
        try {
            if (filieres->GetNumeroFiliereDOrigine(origine) != 0)
                continue;
            TypeFiliere cle;
            cle.Genre = TXiFiliere::GenreFiliereDOrigine(origine);
            cle.LibelleCourt = libelle;
            uint32_t numero = filieres->IndexGenreLibelleCourt()->ChercherPremier(cle);
            if (ASansCreation)
                continue;
            if (numero == 0) {
                TypeFiliere f;
                filieres->InitialiserArticle(f);
                f.Genre = cle.Genre;
                f.LibelleCourt = libelle;
                f.LibelleLong.clear();
                numero = filieres->Creer(f);
            }
            TypeFiliere f;
            filieres->LireArticle(numero, f);
            f.OrigineCreation = origine;
            filieres->Modifier(numero, f);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Filière %1 : %2").arg(libelle, e.Message()));
        }
    }
}

void ApresInstanciationFiliere(TNetBase*, TNetXi* ANet) {
    auto* net = dynamic_cast<TNetFiliere*>(ANet);
    if (!net)
        return;
    auto* action = new TActionRenommageLibelleArticleInitiaux(net->BaseXi());
    net->AjouterActionPostLecture(action);
    net->SetActionRenommage(action);
}

} // namespace vsm
