#include "model/queries/RequetesVisu_Etablissement.h"

#include "model/queries/Requetes_Etablissement.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "platform/rtl/Chaines.h"

namespace vsm {

TRequetesVisuEtablissement::TRequetesVisuEtablissement(TBaseXi* ABase, TXiEtablissement* AXiEtablissement,
                                                       TRequetesEtablissement* ARequetesEtablissement)
    : TRequetesVisu(ABase), FXiEtablissement(AXiEtablissement), FRequetesEtablissement(ARequetesEtablissement) {}

void TRequetesVisuEtablissement::Nom(uint32_t AEtablissement, QString& ATexte) const {
    ATexte.clear();
    TypeEtablissement e;
    if (FXiEtablissement->LireArticleSiExiste(AEtablissement, e))
        ATexte = e.Nom;
}

void TRequetesVisuEtablissement::NomEtDepartement(uint32_t AEtablissement, QString& ATexte) const {
    ATexte.clear();
    TypeEtablissement e;
    if (!FXiEtablissement->LireArticleSiExiste(AEtablissement, e))
        return;
    TypeInfosAdresse a;
    FRequetesEtablissement->LireInfosAdresse(AEtablissement, a);
    ATexte = e.Nom;
    if (!a.CodeDepartement.isEmpty())
        ATexte += QStringLiteral(" (") + a.CodeDepartement + u')';
}

void TRequetesVisuEtablissement::DepartementNomEtVille(uint32_t AEtablissement, QString& ATexte) const {
    ATexte.clear();
    TypeEtablissement e;
    if (!FXiEtablissement->LireArticleSiExiste(AEtablissement, e))
        return;
    TypeInfosAdresse a;
    FRequetesEtablissement->LireInfosAdresse(AEtablissement, a);
    ATexte = a.CodeDepartement + u'-' + e.Nom;
    if (!a.Ville.isEmpty())
        ATexte += QStringLiteral(" (") + a.Ville + u')';
}

void TRequetesVisuEtablissement::Ville(uint32_t AEtablissement, QString& ATexte) const {
    ATexte.clear();
    if (!FXiEtablissement->ExisteArticle(AEtablissement))
        return;
    TypeInfosAdresse a;
    FRequetesEtablissement->LireInfosAdresse(AEtablissement, a);
    ATexte = Trim(a.Ville);
}

void TRequetesVisuEtablissement::VilleEtDepartement(uint32_t AEtablissement, QString& ATexte) const {
    ATexte.clear();
    if (!FXiEtablissement->ExisteArticle(AEtablissement))
        return;
    TypeInfosAdresse a;
    FRequetesEtablissement->LireInfosAdresse(AEtablissement, a);
    ATexte = a.Ville + u'(' + a.CodeDepartement + u')';
}

void TRequetesVisuEtablissement::NomComplet(uint32_t AEtablissement, bool AAvecRNE, bool AAvecVille,
                                            QString& ATexte) const {
    ATexte.clear();
    TypeEtablissement e;
    if (!FXiEtablissement->LireArticleSiExiste(AEtablissement, e))
        return;
    if (AAvecRNE && !e.NumeroRNE.isEmpty())
        ATexte = e.NumeroRNE + QStringLiteral(" - ");
    if (!e.Sigle.isEmpty())
        ATexte += e.Sigle + u' ';
    ATexte += e.Nom;
    if (AAvecVille) {
        TypeInfosAdresse a;
        FRequetesEtablissement->LireInfosAdresse(AEtablissement, a);
        if (!a.Ville.isEmpty())
            ATexte += QStringLiteral(" - ") + a.Ville;
    }
}

void TRequetesVisuEtablissement::SiteInternet(uint32_t AEtablissement, QString& ATexte) const {
    ATexte.clear();
    if (!FXiEtablissement->ExisteArticle(AEtablissement))
        return;
    TypeInfosWeb w;
    FRequetesEtablissement->LireInfosWeb(AEtablissement, w);
    ATexte = Trim(w.SiteInternet);
}

} // namespace vsm
