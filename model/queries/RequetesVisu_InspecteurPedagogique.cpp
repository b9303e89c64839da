#include "model/queries/RequetesVisu_InspecteurPedagogique.h"

#include "model/queries/RequetesVisu_Civilite.h"
#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "store/xi/IndexXi.h"

namespace vsm {

TRequetesVisuInspecteurPedagogique::TRequetesVisuInspecteurPedagogique(
    TBaseXi* ABase, TXiInspecteurPedagogique* AXiInspecteurPedagogique, TRequetesVisuCivilite* ARequetesVisuCivilite,
    TRequetesVisuCoordonnees* ARequetesVisuCoordonnees)
    : TRequetesVisu(ABase), FXiInspecteurPedagogique(AXiInspecteurPedagogique),
      FRequetesVisuCivilite(ARequetesVisuCivilite), FRequetesVisuCoordonnees(ARequetesVisuCoordonnees) {}

bool TRequetesVisuInspecteurPedagogique::Lire(uint32_t AInspecteur, TypeInspecteurPedagogique& AArticle) const {
    return FXiInspecteurPedagogique->LireArticleSiExiste(AInspecteur, AArticle);
}

void TRequetesVisuInspecteurPedagogique::CiviliteDeRecord(const TypeInspecteurPedagogique& AInspecteur,
                                                          QString& ATexte) const {
    ATexte.clear();
    FRequetesVisuCivilite->Nom(AInspecteur.NumeroCivilite, ATexte);
}

void TRequetesVisuInspecteurPedagogique::Civilite(uint32_t AInspecteur, QString& ATexte) {
    ATexte.clear();
    TypeInspecteurPedagogique i;
    if (Lire(AInspecteur, i))
        CiviliteDeRecord(i, ATexte);
}

void TRequetesVisuInspecteurPedagogique::FormaterNomEtPrenom(const TypeInspecteurPedagogique& AInspecteur, int AMode,
                                                             QString& ATexte) const {
    QString civilite;
    CiviliteDeRecord(AInspecteur, civilite);
    FormaterNomEtPrenomsPersonne(AInspecteur.Nom, AInspecteur.Prenom, civilite, AMode, ATexte);
}

void TRequetesVisuInspecteurPedagogique::NomEtPrenom(uint32_t AInspecteur, TypeModeNomEtPrenom AMode, QString& ATexte) {
    ATexte.clear();
    TypeInspecteurPedagogique i;
    if (Lire(AInspecteur, i))
        FormaterNomEtPrenom(i, AMode, ATexte);
}

#define VSM_LIGNE_INSPECTEUR(Champ)                                                                                    \
    void TRequetesVisuInspecteurPedagogique::Champ(uint32_t AInspecteur, QString& ATexte) {                            \
        ATexte.clear();                                                                                                \
        if (!FXiInspecteurPedagogique->ExisteArticle(AInspecteur))                                                     \
            return;                                                                                                    \
        TypeCoordonnees c;                                                                                             \
        FXiInspecteurPedagogique->LireCoordonnees(AInspecteur, c);                                                     \
        ATexte = c.Champ;                                                                                              \
    }
VSM_LIGNE_INSPECTEUR(Adresse1)
VSM_LIGNE_INSPECTEUR(Adresse2)
VSM_LIGNE_INSPECTEUR(Adresse3)
VSM_LIGNE_INSPECTEUR(Adresse4)
VSM_LIGNE_INSPECTEUR(CodePostal)
#undef VSM_LIGNE_INSPECTEUR

void TRequetesVisuInspecteurPedagogique::Email(uint32_t AInspecteur, QString& ATexte) const {
    ATexte.clear();
    if (!FXiInspecteurPedagogique->ExisteArticle(AInspecteur))
        return;
    TypeCoordonnees c;
    FXiInspecteurPedagogique->LireCoordonnees(AInspecteur, c);
    ATexte = c.Email;
}

void TRequetesVisuInspecteurPedagogique::Ville(uint32_t AInspecteur, QString& ATexte) {
    ATexte.clear();
    TypeInspecteurPedagogique i;
    if (Lire(AInspecteur, i))
        FRequetesVisuCoordonnees->Ville(i.NumeroCoordonnees, ATexte);
}

void TRequetesVisuInspecteurPedagogique::Departement(uint32_t AInspecteur, QString& ATexte) {
    ATexte.clear();
    TypeInspecteurPedagogique i;
    if (Lire(AInspecteur, i))
        FRequetesVisuCoordonnees->Departement(i.NumeroCoordonnees, ATexte);
}

void TRequetesVisuInspecteurPedagogique::Pays(uint32_t AInspecteur, QString& ATexte) {
    ATexte.clear();
    TypeInspecteurPedagogique i;
    if (Lire(AInspecteur, i))
        FRequetesVisuCoordonnees->Pays(i.NumeroCoordonnees, ATexte);
}

void TRequetesVisuInspecteurPedagogique::RemplirListeInspecteurs(TListeInspecteurs& AListe) const {
    TCurseurIndexXi curseur;
    curseur.InitialiserAuDebut(FXiInspecteurPedagogique->IndexNomPrenom());
    TypeInspecteurPedagogique i;
    while (curseur.SuivantEtLire(&i)) {
        TypeElementListeInspecteurs element;
        element.Numero = curseur.FNumero;
        FormaterNomEtPrenom(i, MNP_Civ_Nom_Prenom, element.Texte);
        AListe.append(element);
    }
}

} // namespace vsm
