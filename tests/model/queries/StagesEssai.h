#pragma once
// Companies, their people and their contact details, for the tests of the
// internship texts.

#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Entreprise.h"
#include "model/tables/TableAmb_FonctionEntreprise.h"
#include "model/tables/TableAmb_MaitreDeStage.h"
#include "model/tables/decl/Lieux.h"
#include "tests/model/base/BaseAmbEssai.h"

namespace vsm::essai {

class TStagesEssai : public TBaseAmbEssai {
protected:
    uint32_t Ville(const char* ANom) {
        TypeVille v;
        FBase.Xi<TXiVille>().InitialiserArticle(v);
        v.Libelle = QString::fromUtf8(ANom);
        return FBase.Xi<TXiVille>().Creer(v);
    }
    uint32_t Coordonnees(const char* AAdresse1, uint32_t AVille = 0, const char* APortable = "",
                         const char* AIndicatif = "") {
        TypeCoordonnees c;
        FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
        c.Adresse1 = QString::fromUtf8(AAdresse1);
        c.NumeroVille = AVille;
        c.TelephonePortable.Numero = QString::fromUtf8(APortable);
        c.TelephonePortable.Indicatif = QString::fromUtf8(AIndicatif);
        return FBase.Xi<TXiCoordonnees>().Creer(c);
    }
    uint32_t Entreprise(const char* ANom, uint32_t ACoordonnees = 0) {
        TypeEntreprise e;
        FBase.Xi<TXiEntreprise>().InitialiserArticle(e);
        e.RaisonSociale = QString::fromUtf8(ANom);
        e.NumeroCoordonnees = ACoordonnees;
        return FBase.Xi<TXiEntreprise>().Creer(e);
    }
    uint32_t Civilite(const char* ANom) {
        TypeCivilite c;
        FBase.Xi<TXiCivilite>().InitialiserArticle(c);
        c.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiCivilite>().Creer(c);
    }
    uint32_t Fonction(const char* ANom) {
        TypeFonctionEntreprise f;
        FBase.Xi<TXiFonctionEntreprise>().InitialiserArticle(f);
        f.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiFonctionEntreprise>().Creer(f);
    }
    uint32_t Authentifiant(TypeGenreAuthentifiant AGenre) {
        TypeAuthentifiant a;
        FBase.Xi<TXiAuthentifiant>().InitialiserAuthentifiant(GConnex_MaitresStages, AGenre, a);
        a.Login.SetEnClair(QStringLiteral("maitre%1").arg(++FLogins));
        return FBase.Xi<TXiAuthentifiant>().Creer(a);
    }
    TypeMaitreDeStage NouveauMaitre(uint32_t AEntreprise, const char* ANom, const char* APrenoms) {
        TypeMaitreDeStage m;
        FBase.Xi<TXiMaitreDeStage>().InitialiserArticle(m);
        m.NumeroEntreprise = AEntreprise;
        m.Nom = QString::fromUtf8(ANom);
        m.Prenoms = QString::fromUtf8(APrenoms);
        m.NumeroAuthentifiant = Authentifiant(GAut_Amberon);
        m.NumeroAuthentifiantENT = Authentifiant(GAut_ENT);
        return m;
    }
    uint32_t Maitre(const TypeMaitreDeStage& AMaitre) { return FBase.Xi<TXiMaitreDeStage>().Creer(AMaitre); }

    int FLogins = 0;
};

} // namespace vsm::essai
