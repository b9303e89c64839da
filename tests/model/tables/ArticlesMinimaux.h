#pragma once
// The least articles that other tables point to: students, teachers, staff
// members and classes, each with the logins and constraints its table requires.
// For tests whose subject is another table.

#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_ContraintesClasse.h"
#include "model/tables/TableAmb_ContraintesProfesseur.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_MaquetteReleve.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RegimeSortie.h"
#include "model/tables/TableAmb_Statut.h"
#include "tests/model/tables/BaseDeclaree.h"

#include <functional>

namespace vsm::essai {

class TArticlesMinimaux {
public:
    explicit TArticlesMinimaux(TBaseDeclaree& ABase)
        : FTable([&ABase](const char* ANom) { return ABase.Table(ANom); }) {}
    // ATable: the table of a registry name.
    explicit TArticlesMinimaux(std::function<TXiClientServeur_*(const char*)> ATable) : FTable(std::move(ATable)) {}

    // Students share one login of each required kind, as the base does.
    uint32_t Eleve(const QString& ANom) {
        auto& t = Xi<TXiEleve>("Eleve");
        if (!FLoginEleves) {
            auto& regimes = Xi<TXiRegimeSortie>("RegimeSortie");
            if (!regimes.NumeroRegimeSortieParDefaut()) {
                TypeRegimeSortie r;
                regimes.SetNumeroRegimeSortieParDefaut(regimes.Creer(r));
            }
            FLoginEleves = Authentifiant(GConnex_Eleves, GAut_Amberon, QStringLiteral("eleves"));
            FLoginElevesENT = Authentifiant(GConnex_Eleves, GAut_ENT, QStringLiteral("eleves"));
        }
        TypeEleve e;
        t.InitialiserArticle(e);
        e.Nom = ANom;
        e.NumeroAuthentifiant = FLoginEleves;
        e.NumeroAuthentifiantENT = FLoginElevesENT;
        return t.Creer(e);
    }
    // Teachers require the settings blocks of their table in the base; the
    // built-in articles a new teacher takes are created when missing.
    uint32_t Professeur(const QString& ANom) {
        ArticlesDesProfesseurs();
        auto& t = Xi<TXiProfesseur>("Professeur");
        TypeProfesseur p;
        t.InitialiserArticle(p);
        p.Nom = ANom;
        p.NumeroAuthentifiant = AuthentifiantPropre(GAut_Amberon);
        p.NumeroAuthentifiantENT = AuthentifiantPropre(GAut_ENT);
        p.NumeroAuthentifiantVesmarin = AuthentifiantPropre(GAut_Vesmarin);
        auto& contraintes = Xi<TXiContraintesProfesseur>("ContraintesProfesseur");
        TypeContraintesProfesseur c;
        contraintes.InitialiserArticle(c);
        p.NumeroContraintes = contraintes.Creer(c);
        return t.Creer(p);
    }
    uint32_t Personnel(const QString& ANom) {
        auto& t = Xi<TXiPersonnel>("Personnel");
        TypePersonnel p;
        t.InitialiserArticle(p);
        p.Nom = ANom;
        p.NumeroAuthentifiant = AuthentifiantPropre(GAut_Amberon);
        p.NumeroAuthentifiantENT = AuthentifiantPropre(GAut_ENT);
        return t.Creer(p);
    }
    // The principal establishment and the standard transcript template a new
    // class points to are created when missing.
    uint32_t Classe(const QString& ANom, uint32_t ANumeroNiveau = 0) {
        ArticlesDesClasses();
        auto& t = Xi<TXiClasse>("Classe");
        TypeClasse c;
        t.InitialiserArticle(c);
        c.Nom = ANom;
        c.NumeroNiveau = ANumeroNiveau;
        auto& contraintes = Xi<TXiContraintesClasse>("ContraintesClasse");
        TypeContraintesClasse k;
        contraintes.InitialiserArticle(k);
        c.NumeroContraintes = contraintes.Creer(k);
        return t.Creer(c);
    }

private:
    // The principal letterhead and establishment, the standard transcript template.
    void ArticlesDesClasses() {
        auto& etablissementsBase = Xi<TXiEtablissementBase>("EtablissementBase");
        if (!etablissementsBase.GetNumeroEtablissementPrincipal()) {
            auto& entetes = Xi<TXiEntete>("EnteteCP");
            TypeEnteteCP entete;
            entetes.InitialiserArticle(entete);
            entete.Libelle = QStringLiteral("Principal");
            entete.OrigineCreation = OCE_Pre_Principal;
            entetes.SetNumeroEntetePrincipal(entetes.Creer(entete));
            TypeEtablissement etablissement;
            etablissement.Nom = QStringLiteral("Collège Jean Moulin");
            TypeEtablissementBase eb;
            etablissementsBase.InitialiserArticle(eb);
            eb.Rang = Et_Principal;
            eb.NumeroEtablissement = Xi<TXiEtablissement>("Etablissement").Creer(etablissement);
            etablissementsBase.Creer(eb);
        }
        auto& maquettes = Xi<TXiMaquetteReleve>("MaquetteReleve");
        if (!maquettes.NumeroMaquetteStandard()) {
            TypeMaquetteReleve m;
            maquettes.InitialiserArticle(m);
            m.Libelle = TXiMaquetteReleve::LibelleMaquetteStandard();
            m.OrigineCreation = OCMR_Pre_Standard;
            maquettes.SetNumeroMaquetteStandard(maquettes.Creer(m));
        }
    }
    // The first rights profile, the definitive status and the default subject.
    void ArticlesDesProfesseurs() {
        auto& profils = Xi<TXiAutorisationProfesseur>("AutorisationProfesseur");
        if (!profils.Profil1()) {
            TypeAutorisationProfesseur profil;
            profils.InitialiserArticle(profil);
            profil.Libelle = QStringLiteral("Profil 1");
            profil.OrigineCreation = OCAPr_Pre_Profil1;
            profils.Creer(profil);
        }
        auto& statuts = Xi<TXiStatut>("Statut");
        if (!statuts.GetNumeroStatutDefinitif()) {
            TypeStatut statut;
            statuts.InitialiserArticle(statut);
            statut.Libelle = QStringLiteral("Définitif");
            statut.OrigineCreation = OCST_Pre_Definitif;
            statuts.Creer(statut);
        }
        auto& matieres = Xi<TXiMatiere>("Matiere");
        if (!matieres.GetNumeroMatiereParDefaut()) {
            TypeMatiere matiere;
            matieres.InitialiserArticle(matiere);
            matieres.SetNumeroMatiereParDefaut(matieres.Creer(matiere));
        }
    }
    uint32_t Authentifiant(TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre, const QString& ALogin) {
        auto& t = Xi<TXiAuthentifiant>("Authentifiant");
        TypeAuthentifiant a;
        t.InitialiserAuthentifiant(AConnexion, AGenre, a);
        a.Login.SetEnClair(ALogin);
        return t.Creer(a);
    }
    // Teachers and staff members each have logins of their own.
    uint32_t AuthentifiantPropre(TypeGenreAuthentifiant AGenre) {
        return Authentifiant(GConnex_PersonnelProfs, AGenre, QStringLiteral("personnel%1").arg(++FLogins));
    }

    template <class T>
    T& Xi(const char* ANom) {
        return *static_cast<T*>(FTable(ANom));
    }

    std::function<TXiClientServeur_*(const char*)> FTable;
    uint32_t FLoginEleves = 0;
    uint32_t FLoginElevesENT = 0;
    uint32_t FLogins = 0;
};

} // namespace vsm::essai
