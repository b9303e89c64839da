// Civilities, countries, departments and towns: their lookups by text, the
// reading of civility abbreviations and the normalisation of department codes.

#include "model/settings/PaysDistribution.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class BaseLieux : public essai::TBaseDeclaree {
public:
    BaseLieux() : TBaseDeclaree(TablesAmb(), {{"TParametresContact", nullptr}}) {}
    TXiCivilite& Civilites() { return Xi<TXiCivilite>("Civilite"); }
    TXiPays& Pays() { return Xi<TXiPays>("Pays"); }
    TXiDepartement& Departements() { return Xi<TXiDepartement>("Departement"); }
    TXiVille& Villes() { return Xi<TXiVille>("Ville"); }

    uint32_t Civilite(TypeOrigineCreationCivilite AOrigine, const QString& ANom) {
        TypeCivilite c;
        c.OrigineCreation = AOrigine;
        c.Nom = ANom;
        return Civilites().Creer(c);
    }
    uint32_t UnPays(const QString& ANom, const QString& ANationalite) {
        TypePays p;
        p.Nom = ANom;
        p.Nationalite = ANationalite;
        return Pays().Creer(p);
    }
    uint32_t Departement(const QString& ACode) {
        TypeDepartement d;
        d.Code = ACode;
        return Departements().Creer(d);
    }
    uint32_t Ville(const QString& ALibelle, uint32_t ADepartement) {
        TypeVille v;
        v.Libelle = ALibelle;
        v.NumeroDepartement = ADepartement;
        return Villes().Creer(v);
    }
};

TEST(Civilites, AbreviationsSelonLePaysDeDistribution) {
    struct Cas {
        TypeInfoBasePaysDistribution pays;
        const char* texte;
        int32_t mode;
        TypeOrigineCreationCivilite attendu;
    };
    const Cas cas[] = {
        {IBP_FRANCE, "  mme \t", 0, OCC_Pre_Madame},
        {IBP_FRANCE, "m.", 0, OCC_Pre_Monsieur},
        {IBP_FRANCE, "MLLE", 2, OCC_Pre_Mademoiselle},
        {IBP_FRANCE, "M. et Mme", 2, OCC_Utilisateur},
        {IBP_FRANCE, "M. et Mme", 3, OCC_Pre_MonsieurMadame},
        {IBP_FRANCE, "M,Mme", 2, OCC_Pre_MonsieurMadame},
        {IBP_FRANCE, "M,Mme", 3, OCC_Utilisateur},
        {IBP_FRANCE, "Docteur", 3, OCC_Utilisateur},
        {IBP_BELGIQUE, "Mlle", 0, OCC_Pre_Mademoiselle},
        {IBP_ITALIE, "prof.ssa", 0, OCC_Pre_Mademoiselle},
        {IBP_ITALIE, "Sig", 0, OCC_Pre_Madame},
        {IBP_ITALIE, "Prof., Prof.ssa", 2, OCC_Pre_MonsieurMadame},
        {IBP_ITALIE, "M. et Mme", 3, OCC_Pre_MonsieurMadame},
        {IBP_ITALIE, "Mme", 0, OCC_Utilisateur},
        {IBP_ANGLETERRE, "Ms", 0, OCC_Pre_Mademoiselle}, // the same abbreviation as Madame: read first
        {IBP_ANGLETERRE, "mr, mrs", 2, OCC_Pre_MonsieurMadame},
        {IBP_ANGLETERRE, "M.", 0, OCC_Utilisateur},
    };
    for (const Cas& c : cas) {
        TPaysDeDistributionTemporaire pays(c.pays);
        EXPECT_EQ(TXiCivilite::OrigineDeCivilite(QString::fromUtf8(c.texte), c.mode), c.attendu)
            << int(c.pays) << " " << c.texte << " " << c.mode;
    }
}

TEST(Civilites, LesQuatreCivilitesIntegreesSontProtegeesEtSeulesDansLeurIndex) {
    BaseLieux base;
    TXiCivilite& t = base.Civilites();
    std::vector<uint32_t> integrees;
    const std::pair<TypeOrigineCreationCivilite, const char*> origines[] = {{OCC_Pre_Monsieur, "M."},
                                                                            {OCC_Pre_Mademoiselle, "Mlle"},
                                                                            {OCC_Pre_Madame, "Mme"},
                                                                            {OCC_Pre_MonsieurMadame, "M. et Mme"}};
    for (const auto& [origine, nom] : origines) {
        integrees.push_back(base.Civilite(origine, QString::fromUtf8(nom)));
        t.ProtegerArticle(integrees.back());
    }
    const uint32_t docteur = base.Civilite(OCC_Utilisateur, QStringLiteral("Dr"));
    base.Civilite(OCC_Utilisateur, QStringLiteral("Pr"));
    EXPECT_EQ(t.IndexOrigineCreation()->Nombre(), 4u);
    EXPECT_THROW(base.Civilite(OCC_Pre_Madame, QStringLiteral("Madame")), EExceptionCreationImpossible);
    EXPECT_THROW(base.Civilite(OCC_Utilisateur, QStringLiteral("MME")), EExceptionCreationImpossible);
    for (uint32_t n : integrees) {
        EXPECT_FALSE(t.EstModifiable(n));
        EXPECT_FALSE(t.EstSupprimable(n));
    }
    EXPECT_TRUE(t.EstModifiable(docteur));
    EXPECT_TRUE(t.EstSupprimable(docteur));
    t.Vider();
    EXPECT_TRUE(t.EstSupprimable(integrees[0]));
}

TEST(Civilites, RechercheParNom) {
    BaseLieux base;
    TXiCivilite& t = base.Civilites();
    const uint32_t mme = base.Civilite(OCC_Pre_Madame, QStringLiteral("Mme"));
    const uint32_t blanc = base.Civilite(OCC_Utilisateur, QStringLiteral("  "));
    const uint32_t eveque = base.Civilite(OCC_Utilisateur, QStringLiteral("Évêque"));
    EXPECT_EQ(t.GetNumeroParNom(QStringLiteral("mme")), mme);
    EXPECT_EQ(t.ChercherParNom(QStringLiteral("eveque"), false), 0u);
    EXPECT_EQ(t.ChercherParNom(QStringLiteral("eveque"), true), eveque);
    EXPECT_EQ(t.GetNom(mme), QStringLiteral("Mme"));
    EXPECT_TRUE(t.EstNomRenseigne(mme));
    EXPECT_FALSE(t.EstNomRenseigne(blanc));
    EXPECT_FALSE(t.EstNomRenseigne(99));
}

TEST(Pays, NomsEtNationalitesUniquesLeTexteVideCompris) {
    BaseLieux base;
    TXiPays& t = base.Pays();
    const uint32_t perou = base.UnPays(QStringLiteral("Pérou"), QStringLiteral("Péruvienne"));
    base.UnPays(QStringLiteral("Atlantide"), QString());
    EXPECT_THROW(base.UnPays(QStringLiteral("Lémurie"), QString()), EExceptionCreationImpossible);
    EXPECT_THROW(base.UnPays(QStringLiteral("PÉROU"), QStringLiteral("Autre")), EExceptionCreationImpossible);
    EXPECT_THROW(base.UnPays(QStringLiteral("Autre"), QStringLiteral("péruvienne")), EExceptionCreationImpossible);

    EXPECT_EQ(t.GetNumeroParNom(QStringLiteral("pérou")), perou);
    EXPECT_EQ(t.ChercherParNom(QStringLiteral("Perou"), false), 0u);
    EXPECT_EQ(t.ChercherParNom(QStringLiteral("Perou"), true), perou);
    EXPECT_EQ(t.GetNumeroParNationalite(QStringLiteral("PÉRUVIENNE")), perou);
    EXPECT_EQ(t.ChercherParNationalite(QStringLiteral("peruvienne"), true), perou);
    EXPECT_EQ(t.GetNationalite(perou), QStringLiteral("Péruvienne"));
}

TEST(Departements, CodesNormalises) {
    struct Cas {
        const char* code;
        const char* normalise;
    };
    const Cas cas[] = {
        {" 5 ", "005"}, {"75", "075"}, {"974", "974"},   {"2a", "2A"},
        {"", ""},       {"  ", ""},    {"1234", "1234"}, {"-5", "-5"}, // a sign is not padded into "0-5"
        {"$A", "$A"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TXiDepartement::NormaliserCode(QString::fromUtf8(c.code)), QString::fromUtf8(c.normalise)) << c.code;

    BaseLieux base;
    TXiDepartement& t = base.Departements();
    const uint32_t paris = base.Departement(QStringLiteral("075"));
    const uint32_t corse = base.Departement(QStringLiteral("2A"));
    EXPECT_THROW(base.Departement(QStringLiteral("2a")), EExceptionCreationImpossible);
    EXPECT_EQ(t.GetNumeroParCode(QStringLiteral("75")), 0u);
    EXPECT_EQ(t.GetNumeroParCodeNormalise(QStringLiteral("75")), paris);
    EXPECT_EQ(t.GetNumeroParCodeNormalise(QStringLiteral(" 2a")), corse);
    EXPECT_EQ(t.GetCode(paris), QStringLiteral("075"));
}

TEST(Villes, LibelleEtDepartement) {
    BaseLieux base;
    TXiVille& t = base.Villes();
    const uint32_t d75 = base.Departement(QStringLiteral("075"));
    const uint32_t paris = base.Ville(QStringLiteral("Paris"), d75);
    const uint32_t sans = base.Ville(QStringLiteral("Ailleurs"), 0);
    EXPECT_EQ(t.GetLibelleEtDepartement(paris), QStringLiteral("Paris (075)"));
    EXPECT_EQ(t.GetLibelleEtDepartement(sans), QStringLiteral("Ailleurs"));
    EXPECT_EQ(t.GetLibelleEtDepartement(99), QString());
    EXPECT_EQ(Vecteur(t.NumerosDuDepartement(d75)), (std::vector<uint32_t>{paris}));

    // The department must exist, and cannot go while a town lies in it.
    EXPECT_THROW(base.Ville(QStringLiteral("Nulle part"), d75 + 1), EExceptionReferencementInvalide);
    EXPECT_THROW(base.Departements().Supprimer(d75), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(base.Ville(QStringLiteral("PARIS"), d75), EExceptionCreationImpossible);
    EXPECT_NE(base.Ville(QStringLiteral("Paris"), 0), 0u);
}

TEST(Villes, RechercheToleranteRefuseUnNomAmbigu) {
    BaseLieux base;
    TXiVille& t = base.Villes();
    const uint32_t d45 = base.Departement(QStringLiteral("045"));
    const uint32_t d01 = base.Departement(QStringLiteral("001"));
    const uint32_t d02 = base.Departement(QStringLiteral("002"));
    const uint32_t orleans = base.Ville(QStringLiteral("Orléans"), d45);
    const uint32_t hors = base.Ville(QStringLiteral("Écueillé"), 0);
    const uint32_t vaux1 = base.Ville(QStringLiteral("Vaux"), d01);
    const uint32_t vaux2 = base.Ville(QStringLiteral("Vaux"), d02);
    base.Ville(QStringLiteral("Orléansville"), 0);

    struct Cas {
        const char* libelle;
        bool sansDepartement;
        uint32_t attendu;
    };
    const Cas cas[] = {
        {"orleans", false, orleans}, {"ORLÉANS", false, orleans}, {"Orleans", true, 0},
        {"ecueille", true, hors},    {"Ecueille", false, hors},   {"Vaux", false, 0},
        {"Vaux", true, 0},           {"Orl", false, 0},           {"Inconnue", false, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(t.ChercherParLibelle(QString::fromUtf8(c.libelle), c.sansDepartement), c.attendu)
            << c.libelle << " " << c.sansDepartement;
    EXPECT_EQ(t.GetNumeroParLibelleEtDepartement(QStringLiteral("vaux"), d01), vaux1);
    EXPECT_EQ(t.GetNumeroParLibelleEtDepartement(QStringLiteral("Vaux"), d02), vaux2);
}

} // namespace
} // namespace vsm
