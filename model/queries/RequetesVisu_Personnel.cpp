#include "model/queries/RequetesVisu_Personnel.h"

#include "model/queries/RequetesVisu_Civilite.h"
#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/tables/TableAmb_AutorisationPersonnel.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_FonctionPersonnel.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_RelationPersonnelRessource.h"

#include <algorithm>

namespace vsm {

TRequetesVisuPersonnel::TRequetesVisuPersonnel(TBaseXi* ABase, TXiAutorisationPersonnel* AXiAutorisationPersonnel,
                                               TXiClasse* AXiClasse, TXiFonctionPersonnel* AXiFonctionPersonnel,
                                               TXiNiveau* AXiNiveau, TXiPersonnel* AXiPersonnel,
                                               TXiRelationPersonnelRessource* AXiRelationPersonnelRessource,
                                               TRequetesVisuCivilite* ARequetesVisuCivilite,
                                               TRequetesVisuCoordonnees* ARequetesVisuCoordonnees)
    : TRequetesVisu(ABase), FXiAutorisationPersonnel(AXiAutorisationPersonnel), FXiClasse(AXiClasse),
      FXiFonctionPersonnel(AXiFonctionPersonnel), FXiNiveau(AXiNiveau), FXiPersonnel(AXiPersonnel),
      FXiRelationPersonnelRessource(AXiRelationPersonnelRessource), FRequetesVisuCivilite(ARequetesVisuCivilite),
      FRequetesVisuCoordonnees(ARequetesVisuCoordonnees) {}

bool TRequetesVisuPersonnel::Lire(uint32_t APersonnel, TypePersonnel& AArticle) const {
    return FXiPersonnel->LireArticleSiExiste(APersonnel, AArticle);
}

void TRequetesVisuPersonnel::Civilite(uint32_t APersonnel, QString& ATexte) {
    ATexte.clear();
    TypePersonnel p;
    if (Lire(APersonnel, p))
        FRequetesVisuCivilite->Nom(p.NumeroCivilite, ATexte);
}

void TRequetesVisuPersonnel::FormaterNomEtPrenom(const TypePersonnel& APersonnel, int AMode, QString& ATexte) const {
    QString civilite;
    FRequetesVisuCivilite->Nom(APersonnel.NumeroCivilite, civilite);
    FormaterNomEtPrenomsPersonne(APersonnel.Nom, APersonnel.Prenom, civilite, AMode, ATexte);
}

void TRequetesVisuPersonnel::NomEtPrenom(uint32_t APersonnel, TypeModeNomEtPrenom AMode, QString& ATexte) {
    ATexte.clear();
    TypePersonnel p;
    if (Lire(APersonnel, p))
        FormaterNomEtPrenom(p, AMode, ATexte);
}

void TRequetesVisuPersonnel::Nom(uint32_t APersonnel, QString& ATexte) { NomEtPrenom(APersonnel, MNP_Nom, ATexte); }

void TRequetesVisuPersonnel::Prenom(uint32_t APersonnel, QString& ATexte) {
    NomEtPrenom(APersonnel, MNP_Prenom, ATexte);
}

void TRequetesVisuPersonnel::NomEtPrenomEtFonction(uint32_t APersonnel, TypeModeNomEtPrenom AMode, QString& ATexte) {
    NomEtPrenom(APersonnel, AMode, ATexte);
    TypePersonnel p;
    if (!Lire(APersonnel, p) || p.NumeroFonction == 0)
        return;
    QString fonction;
    Fonction(APersonnel, fonction);
    ATexte += QStringLiteral(" (") + fonction + u')';
}

void TRequetesVisuPersonnel::Fonction(uint32_t APersonnel, QString& ATexte) const {
    ATexte.clear();
    TypePersonnel p;
    if (!Lire(APersonnel, p))
        return;
    TypeFonctionPersonnel f;
    if (FXiFonctionPersonnel->LireArticleSiExiste(p.NumeroFonction, f))
        ATexte = f.Nom;
}

void TRequetesVisuPersonnel::NiveauxEtClasses(uint32_t APersonnel, QString& ATexte) const {
    ATexte.clear();
    if (!FXiPersonnel->ExisteArticle(APersonnel))
        return;
    TCardinalDynArray niveaux;
    FXiRelationPersonnelRessource->GetNiveauxCompletsDePersonnel(APersonnel, niveaux);
    // Both come ascending from the relation table.
    const TCardinalDynArray classes =
        FXiRelationPersonnelRessource->GetNumerosRessourcesDePersonnel(APersonnel, TypeGenreRessource::Classe);
    bool premier = true;
    for (uint32_t niveau : niveaux) {
        TypeNiveau n;
        if (!FXiNiveau->LireArticleSiExiste(niveau, n))
            continue;
        if (!premier)
            ATexte += QStringLiteral(", ");
        ATexte += n.Libelle;
        premier = false;
    }
    for (uint32_t classe : classes) {
        TypeClasse c;
        if (!FXiClasse->LireArticleSiExiste(classe, c))
            continue;
        if (std::find(niveaux.begin(), niveaux.end(), c.NumeroNiveau) != niveaux.end())
            continue;
        if (!ATexte.isEmpty())
            ATexte += QStringLiteral(", ");
        ATexte += c.Nom;
    }
}

#define VSM_LIGNE_PERSONNEL(Champ)                                                                                     \
    void TRequetesVisuPersonnel::Champ(uint32_t APersonnel, QString& ATexte) {                                         \
        ATexte.clear();                                                                                                \
        if (!FXiPersonnel->ExisteArticle(APersonnel))                                                                  \
            return;                                                                                                    \
        TypeCoordonnees c;                                                                                             \
        FXiPersonnel->LireCoordonnees(APersonnel, c);                                                                  \
        ATexte = c.Champ;                                                                                              \
    }
VSM_LIGNE_PERSONNEL(Adresse1)
VSM_LIGNE_PERSONNEL(Adresse2)
VSM_LIGNE_PERSONNEL(Adresse3)
VSM_LIGNE_PERSONNEL(Adresse4)
VSM_LIGNE_PERSONNEL(CodePostal)
#undef VSM_LIGNE_PERSONNEL

void TRequetesVisuPersonnel::Ville(uint32_t APersonnel, QString& ATexte) {
    ATexte.clear();
    TypePersonnel p;
    if (Lire(APersonnel, p))
        FRequetesVisuCoordonnees->Ville(p.NumeroCoordonnees, ATexte);
}

void TRequetesVisuPersonnel::Departement(uint32_t APersonnel, QString& ATexte) {
    ATexte.clear();
    TypePersonnel p;
    if (Lire(APersonnel, p))
        FRequetesVisuCoordonnees->Departement(p.NumeroCoordonnees, ATexte);
}

void TRequetesVisuPersonnel::Pays(uint32_t APersonnel, QString& ATexte) {
    ATexte.clear();
    TypePersonnel p;
    if (Lire(APersonnel, p))
        FRequetesVisuCoordonnees->Pays(p.NumeroCoordonnees, ATexte);
}

void TRequetesVisuPersonnel::TelephonePortable(uint32_t APersonnel, uint8_t AMode, QString& ATexte) const {
    ATexte.clear();
    TypePersonnel p;
    if (AMode > 2 || !Lire(APersonnel, p))
        return;
    FRequetesVisuCoordonnees->TelephonePortable(p.NumeroCoordonnees, AMode, ATexte);
}

void TRequetesVisuPersonnel::IndicatifTelephonePortable(uint32_t APersonnel, QString& ATexte) const {
    ATexte.clear();
    TypePersonnel p;
    if (Lire(APersonnel, p))
        FRequetesVisuCoordonnees->IndicatifTelephonePortable(p.NumeroCoordonnees, ATexte);
}

void TRequetesVisuPersonnel::Email(uint32_t APersonnel, QString& ATexte) const {
    ATexte.clear();
    TypePersonnel p;
    if (Lire(APersonnel, p))
        FRequetesVisuCoordonnees->Email(p.NumeroCoordonnees, ATexte);
}

void TRequetesVisuPersonnel::LibelleAutorisation(uint32_t APersonnel, QString& ATexte) const {
    ATexte.clear();
    TypePersonnel p;
    if (!Lire(APersonnel, p))
        return;
    TypeAutorisationPersonnel a;
    if (FXiAutorisationPersonnel->LireArticleSiExiste(p.NumeroAutorisation, a))
        ATexte = a.Libelle;
}

} // namespace vsm
