// Texts of a student: the name modes, the formatted first name, lists of
// names, the social security number, certificates and insurance, and what an
// unknown student gives.

#include "model/queries/RequetesVisu_Eleve.h"
#include "model/queries/Requetes_Coordonnees.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_RaisonNonCotisationMutuelle.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "model/settings/ParametresAnnee.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <functional>

namespace vsm {
namespace {

class RequetesVisuEleve : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    uint32_t Civilite(const char* ANom) {
        TypeCivilite c;
        FBase.Xi<TXiCivilite>().InitialiserArticle(c);
        c.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiCivilite>().Creer(c);
    }
    // A student whose record AModifier completes.
    uint32_t Eleve(const char* ANom, const std::function<void(TypeEleve&)>& AModifier = {}) {
        const uint32_t n = FArticles.Eleve(QString::fromUtf8(ANom));
        if (AModifier) {
            TypeEleve e;
            FBase.Xi<TXiEleve>().LireArticle(n, e);
            AModifier(e);
            FBase.Xi<TXiEleve>().Modifier(n, e);
        }
        return n;
    }
    TRequetesVisuEleve& V() { return FBase.Requetes<TRequetesVisuEleve>(); }

    essai::TArticlesMinimaux FArticles{[this](const char* ANom) { return FBase.TableDeNom(ANom); }};
};

TEST_F(RequetesVisuEleve, NameModes) {
    const uint32_t m = Civilite("M.");
    const uint32_t complet = Eleve("DUPONT", [&](TypeEleve& e) {
        e.NumeroCivilite = m;
        e.Prenom = QStringLiteral("JEAN-LUC");
        e.Prenom2 = QStringLiteral("Pierre");
    });
    const uint32_t sansPrenom = Eleve("MARTIN");
    struct Cas {
        uint32_t Eleve;
        int Mode;
        const char* Attendu;
    };
    const Cas cas[] = {
        {complet, MNP_Nom, "DUPONT"},
        {complet, MNP_Civ_Nom, "M. DUPONT"},
        {complet, MNP_Prenom, "JEAN-LUC"},
        {complet, MNP_Nom_Prenom, "DUPONT JEAN-LUC"},
        {complet, MNP_Civ_Nom_Prenom, "M. DUPONT JEAN-LUC"},
        {complet, MNP_Nom_IPrenom, "DUPONT J."},
        {complet, MNP_Civ_Nom_IPrenom, "M. DUPONT J."},
        {complet, MNP_INom_IPrenom, "DJ"},
        {complet, MNP_IPrenom_Nom, "J. DUPONT"},
        {complet, MNP_Civ_IPrenom_Nom, "M. J. DUPONT"},
        {complet, MNP_Prenom_Nom, "JEAN-LUC DUPONT"},
        {complet, MNP_Civ_Prenom_Nom, "M. JEAN-LUC DUPONT"},
        {complet, MNP_1er_Prenom, "JEAN-LUC"},
        {complet, MNP_2eme_Prenom, "Pierre"},
        {complet, MNP_3eme_Prenom, ""},
        {complet, MNP_Prenoms, "JEAN-LUC Pierre"},
        {complet, MNP_Nom_Prenoms, "DUPONT JEAN-LUC Pierre"},
        {complet, MNP_Civ_Nom_Prenoms, "M. DUPONT JEAN-LUC Pierre"},
        {complet, MNP_Nom_PremierPrenomFormatte, "DUPONT Jean-Luc"},
        {complet, MNP_PremierPrenomFormatte_Nom, "Jean-Luc DUPONT"},
        {complet, MNP_1er_PrenomFormatte, "JEAN-LUC"},
        {complet, 21, ""},
        {complet, 255, ""},
        // No civility: no leading blank; no first name: the surname alone.
        {sansPrenom, MNP_Civ_Nom_Prenom, "MARTIN"},
        {sansPrenom, MNP_Nom_IPrenom, "MARTIN"},
        {sansPrenom, MNP_IPrenom_Nom, "MARTIN"},
        {sansPrenom, MNP_Nom_PremierPrenomFormatte, "MARTIN"},
        {sansPrenom, MNP_PremierPrenomFormatte_Nom, "MARTIN"},
        {sansPrenom, MNP_INom_IPrenom, "M."},
        {sansPrenom, MNP_Prenoms, ""},
        {0, MNP_Nom, ""},
    };
    for (const Cas& c : cas) {
        TypeEleve e;
        FBase.Xi<TXiEleve>().LireArticleSiExiste(c.Eleve, e);
        QString texte = QStringLiteral("reste");
        V().FormaterNomEtPrenom(e, c.Mode, texte);
        if (c.Eleve == 0)
            texte.clear();
        EXPECT_EQ(texte, QString::fromUtf8(c.Attendu)) << c.Eleve << " mode " << c.Mode;
        if (c.Mode <= MNP_1er_PrenomFormatte) {
            texte = QStringLiteral("reste");
            V().NomEtPrenom(c.Eleve, TypeModeNomEtPrenom(c.Mode), texte);
            EXPECT_EQ(texte, QString::fromUtf8(c.Attendu)) << c.Eleve << " mode " << c.Mode;
        }
    }
}

TEST_F(RequetesVisuEleve, FirstNameOnlyAndPrenomsWithoutTrailingBlank) {
    const uint32_t n = Eleve("DURAND", [](TypeEleve& e) { e.Prenom = QStringLiteral(" Jean PIERRE"); });
    QString texte;
    V().NomEtPrenom(n, MNP_1er_PrenomFormatte, texte);
    EXPECT_EQ(texte, QStringLiteral("Jean"));
    V().NomEtPrenom(n, MNP_Prenoms, texte);
    EXPECT_EQ(texte, QStringLiteral("Jean PIERRE"));
}

TEST_F(RequetesVisuEleve, FormattedFirstName) {
    const char* const cas[][2] = {
        {"ANNE-SOPHIE", "Anne-Sophie"}, {"MARIE ANNE", "Marie"}, {"JO ANNE", "Jo anne"},
        {"jean", "jean"},               {"ÉLODIE", "Élodie"},     {"", ""},
    };
    for (const auto& c : cas) {
        TypeEleve e;
        e.Prenom = QString::fromUtf8(c[0]);
        QString texte = QStringLiteral("reste");
        V().PrenomFormate(e, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c[1])) << c[0];
    }
}

TEST_F(RequetesVisuEleve, NamesOfSeveralStudents) {
    const uint32_t anne = Eleve("Martin", [](TypeEleve& e) { e.Prenom = QStringLiteral("ANNE"); });
    const uint32_t jean = Eleve("Dupont", [](TypeEleve& e) { e.Prenom = QStringLiteral("Jean"); });
    const uint32_t paul = Eleve("Durand", [](TypeEleve& e) { e.Prenom = QStringLiteral("Paul"); });
    struct Cas {
        TCardinalDynArray Eleves;
        const char* Attendu;
    };
    const Cas cas[] = {
        {{anne}, "Anne Martin"},
        {{anne, jean}, "Anne Martin et Jean Dupont"},
        {{anne, jean, paul}, "Anne Martin, Jean Dupont et Paul Durand"},
        // An unknown student adds neither name nor separator.
        {{anne, 999, jean}, "Anne Martin et Jean Dupont"},
        {{anne, 999}, "Anne Martin"},
        {{}, ""},
    };
    for (const Cas& c : cas) {
        QString texte = QStringLiteral("reste");
        V().NomsDesEleves(c.Eleves, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Attendu));
    }
}

TEST_F(RequetesVisuEleve, SocialSecurityNumber) {
    struct Cas {
        const char* Numero;
        const char* Cle;
        bool AvecCle;
        const char* Attendu;
    };
    const Cas cas[] = {
        {"1750375123456", "12", true, "1 75 03 75 123 456 - 12"},
        {"1750375123456", "12", false, "1 75 03 75 123 456"},
        {"1 75 03 75 123 456", "1 2", true, "1 75 03 75 123 456 - 12"},
        {"175032A123456", "12", true, "1 75 03 2A 123 456 - 12"},
        {"175032a123456", "", false, "1 75 03 2a 123 456"},
        {"1750397123456", "12", true, "1 75 03 971 23 456 - 12"},
        {"1750399123456", "12", true, "1 75 03 99 123 456 - 12"},
        // No mask: the number as stored, then the key when wanted and set.
        {"1750396123456", "12", true, "1750396123456 - 12"},
        {"1750300123456", "12", true, "1750300123456 - 12"},
        {"175037512345", "12", true, "175037512345 - 12"},
        {"1750375123456", "1", true, "1750375123456 - 1"},
        {"1750375123456", "", true, "1750375123456"},
        {"1750396123456", "12", false, "1750396123456"},
        // A character the mask refuses: as stored.
        {"17503751234X6", "12", true, "17503751234X6 - 12"},
        {"1750375123456", "1X", true, "1750375123456 - 1X"},
    };
    for (const Cas& c : cas) {
        const uint32_t n = Eleve("SECU", [&](TypeEleve& e) {
            e.Prenom = QString::fromUtf8(c.Numero) + QString::fromUtf8(c.Cle) + QString::number(c.AvecCle);
            e.NumeroSecuriteSociale.Numero = QString::fromUtf8(c.Numero);
            e.NumeroSecuriteSociale.Cle = QString::fromUtf8(c.Cle);
        });
        QString texte = QStringLiteral("reste");
        V().NumeroSecuriteSocialeFormate(n, c.AvecCle, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Attendu)) << c.Numero << ' ' << c.Cle << ' ' << c.AvecCle;
    }
}

TEST_F(RequetesVisuEleve, CertificatesAndMutualInsurance) {
    TypeRaisonNonCotisationMutuelle r;
    r.Libelle = QStringLiteral("Boursier");
    const uint32_t raison = FBase.Xi<TXiRaisonNonCotisationMutuelle>().Creer(r);
    struct Cas {
        Type3Etats ASSR1, ASSR2, Cotisation;
        uint32_t Raison;
        const char* ASSR;
        const char* LibelleASSR1;
        const char* AvecRaison;
        const char* SansRaison;
    };
    const Cas cas[] = {
        {TE_Oui, TE_Oui, TE_Oui, 0, "de l'ASSR 1 et ASSR 2", "Délivrée", "Cotisation", "Cotisation"},
        {TE_Oui, TE_Non, TE_Non, raison, "de l'ASSR 1", "Délivrée", "Pas de cotisation (Boursier)",
         "Pas de cotisation"},
        {TE_Non, TE_Oui, TE_Non, 0, "de l'ASSR 2", "Non délivrée", "Pas de cotisation", "Pas de cotisation"},
        {TE_Inconnu, TE_Non, TE_Inconnu, raison, "Aucune", "Non renseigné", "", ""},
    };
    int i = 0;
    for (const Cas& c : cas) {
        const uint32_t n = Eleve("CERT", [&](TypeEleve& e) {
            e.Prenom = QString::number(++i);
            e.ASSR1 = c.ASSR1;
            e.ASSR2 = c.ASSR2;
            e.CotisationMutuelle = c.Cotisation;
            e.NumeroRaisonNonCotisationMutuelle = c.Raison;
        });
        QString texte;
        V().LibelleASSR(n, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.ASSR)) << i;
        V().LibelleASSR1(n, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.LibelleASSR1)) << i;
        V().LibelleCotisationMutuelle(n, true, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.AvecRaison)) << i;
        V().LibelleCotisationMutuelle(n, false, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.SansRaison)) << i;
    }
}

TEST_F(RequetesVisuEleve, UnknownStudentGivesEmptyTextsButForSexAndASSR) {
    using Texte = std::function<void(uint32_t, QString&)>;
    const Texte vides[] = {
        [&](uint32_t n, QString& t) { V().Civilite(n, t); },
        [&](uint32_t n, QString& t) { V().NomEtPrenom(n, MNP_Nom, t); },
        [&](uint32_t n, QString& t) { V().Adresse1(n, t); },
        [&](uint32_t n, QString& t) { V().CodePostal(n, t); },
        [&](uint32_t n, QString& t) { V().Ville(n, t); },
        [&](uint32_t n, QString& t) { V().Pays(n, t); },
        [&](uint32_t n, QString& t) { V().Nationalite(n, t); },
        [&](uint32_t n, QString& t) { V().DateNaissance(n, t); },
        [&](uint32_t n, QString& t) { V().LibelleMajeur(n, t); },
        [&](uint32_t n, QString& t) { V().NumeroSecuriteSocialeFormate(n, true, t); },
        [&](uint32_t n, QString& t) { V().LibelleMEF(n, false, t); },
        [&](uint32_t n, QString& t) { V().LibelleStatut(n, t); },
        [&](uint32_t n, QString& t) { V().LibelleJeuCoefficient(n, 0, t); },
        [&](uint32_t n, QString& t) { V().LibelleASSR1(n, t); },
        [&](uint32_t n, QString& t) { V().LibelleCotisationMutuelle(n, true, t); },
        [&](uint32_t n, QString& t) { V().TelephonePortable(n, 2, t); },
        [&](uint32_t n, QString& t) { V().NomsDesGroupesDEleve(n, true, 0, MaxDateTime, t); },
        [&](uint32_t n, QString& t) { V().LibellesMatieresDEleve(n, IA_EnCours, 0, t); },
    };
    for (const uint32_t n : {0u, 999u}) {
        int i = 0;
        for (const Texte& f : vides) {
            QString texte = QStringLiteral("reste");
            f(n, texte);
            EXPECT_TRUE(texte.isEmpty()) << "student " << n << " text " << i++;
        }
        QString texte;
        V().LettreSexe(n, texte);
        EXPECT_EQ(texte, QStringLiteral("G"));
        V().LibelleASSR(n, texte);
        EXPECT_EQ(texte, QStringLiteral("Aucune"));
    }
}

TEST_F(RequetesVisuEleve, StandardCoefficientSetWithoutOne) {
    const uint32_t n = Eleve("COEF");
    QString texte;
    V().LibelleJeuCoefficient(n, 0, texte);
    EXPECT_EQ(texte, QStringLiteral("Standard"));
}

TEST_F(RequetesVisuEleve, AddressThroughTheMessagingInterface) {
    TypeCoordonnees c;
    FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
    c.Adresse1 = QStringLiteral("3 rue des Lilas");
    c.CodePostal = QStringLiteral("75003");
    const uint32_t coordonnees = FBase.Xi<TXiCoordonnees>().Creer(c);
    const uint32_t avec = Eleve("ADR", [&](TypeEleve& e) {
        e.NumeroCoordonnees = coordonnees;
        e.InfoNaissance.Sexe = true;
    });
    const uint32_t sans = Eleve("SANS");

    IPtr<IRequetesVisuIndividuMessage> message = Supports<IRequetesVisuIndividuMessage>(&V());
    ASSERT_TRUE(message);
    QString texte = QStringLiteral("reste");
    message->Adresse1(avec, texte);
    EXPECT_EQ(texte, QStringLiteral("3 rue des Lilas"));
    message->CodePostal(avec, texte);
    EXPECT_EQ(texte, QStringLiteral("75003"));
    message->Adresse1(sans, texte);
    EXPECT_TRUE(texte.isEmpty());
    message->Departement(sans, texte);
    EXPECT_TRUE(texte.isEmpty());

    // The object does not free itself when the last interface reference goes.
    message = nullptr;
    V().LettreSexe(avec, texte);
    EXPECT_EQ(texte, QStringLiteral("F"));
}

TEST_F(RequetesVisuEleve, ClassExitDateLeftOutAtTheYearsEnd) {
    const TDateTime debut = EncodeDate(2025, 9, 1);
    const TDateTime fin = EncodeDate(2026, 6, 30);
    FBase.ParametresAnnee().SetPremiereEtDerniereDate(debut, fin);
    const uint32_t classe = FArticles.Classe(QStringLiteral("6A"));
    auto affecter = [&](uint32_t AEleve, TDateTime AFin) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = classe;
        r.NumeroEleve = AEleve;
        r.DateDebut = debut;
        r.DateFin = AFin;
        FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
    };
    const uint32_t reste = Eleve("RESTE");
    affecter(reste, fin);
    const uint32_t parti = Eleve("PARTI");
    affecter(parti, EncodeDate(2026, 2, 13));
    const QString format = QStringLiteral("dd/mm/yyyy");
    struct Cas {
        uint32_t Eleve;
        bool HorsFinAnnee;
        const char* Attendu;
    };
    const Cas cas[] = {
        {reste, true, ""},
        {reste, false, "30/06/2026"},
        {parti, true, "13/02/2026"},
        {parti, false, "13/02/2026"},
        {Eleve("JAMAIS"), false, ""},
        {0, false, ""},
    };
    for (const Cas& c : cas) {
        QString texte = QStringLiteral("reste");
        V().DateSortieDeClasseFormatee(c.Eleve, classe, c.HorsFinAnnee, format, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Attendu)) << c.Eleve << ' ' << c.HorsFinAnnee;
    }
}

} // namespace
} // namespace vsm
