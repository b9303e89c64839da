// Contact details flattened for screens and printouts: a missing article
// reads as the empty one (paper mail allowed), the department comes from the
// town when the address has none, telephone numbers of ten characters at most
// are grouped by pairs, and the towns' pick list follows name then department.

#include "model/queries/RequetesVisu_Civilite.h"
#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/queries/RequetesVisu_Departement.h"
#include "model/queries/RequetesVisu_Pays.h"
#include "model/queries/RequetesVisu_Ville.h"
#include "model/queries/Requetes_Coordonnees.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Pays.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class RequetesCoordonnees : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    uint32_t Departement(const char* ACode, const char* ALibelle) {
        TypeDepartement d;
        FBase.Xi<TXiDepartement>().InitialiserArticle(d);
        d.Code = QString::fromUtf8(ACode);
        d.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiDepartement>().Creer(d);
    }
    uint32_t Ville(const char* ALibelle, uint32_t ADepartement) {
        TypeVille v;
        FBase.Xi<TXiVille>().InitialiserArticle(v);
        v.Libelle = QString::fromUtf8(ALibelle);
        v.NumeroDepartement = ADepartement;
        return FBase.Xi<TXiVille>().Creer(v);
    }
    uint32_t Pays(const char* ANom) {
        TypePays p;
        FBase.Xi<TXiPays>().InitialiserArticle(p);
        p.Nom = QString::fromUtf8(ANom);
        p.Nationalite = p.Nom + QStringLiteral(" (nationalité)");
        return FBase.Xi<TXiPays>().Creer(p);
    }
    TypeCoordonnees CoordonneesVides() {
        TypeCoordonnees c;
        FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
        return c;
    }
    uint32_t Coordonnees(const TypeCoordonnees& AArticle) {
        TypeCoordonnees c = AArticle;
        return FBase.Xi<TXiCoordonnees>().Creer(c);
    }

    TRequetesCoordonnees& R() { return FBase.Requetes<TRequetesCoordonnees>(); }
    TRequetesVisuCoordonnees& V() { return FBase.Requetes<TRequetesVisuCoordonnees>(); }
    TRequetesVisuVille& VV() { return FBase.Requetes<TRequetesVisuVille>(); }
};

TEST_F(RequetesCoordonnees, MissingArticleReadsAsTheEmptyOne) {
    TypeCoordonnees autre = CoordonneesVides();
    autre.Email = QStringLiteral("a@b.fr");
    Coordonnees(autre);
    for (const uint32_t n : {0u, 999u}) {
        TypeInfosAdresse a;
        a.Ville = QStringLiteral("reste");
        a.NumeroDepartement = 7;
        R().LireInfosAdresse(n, a);
        EXPECT_TRUE(a.Adresse1.isEmpty() && a.CodePostal.isEmpty() && a.Ville.isEmpty() && a.Pays.isEmpty() &&
                    a.CodeDepartement.isEmpty())
            << n;
        EXPECT_EQ(a.NumeroVille, 0u);
        EXPECT_EQ(a.NumeroDepartement, 0u);
        EXPECT_EQ(a.NumeroPays, 0u);
        EXPECT_FALSE(a.AdressePrivee);
        EXPECT_TRUE(a.CourrierPapierAutorise) << n;

        TypeInfosTelephone t;
        t.TelephoneFixe = QStringLiteral("reste");
        t.SMSAutorise = true;
        R().LireInfosTelephone(n, t);
        EXPECT_TRUE(t.TelephoneFixe.isEmpty() && t.NumeroTelPortable.isEmpty() && t.IndicatifTelPortable.isEmpty() &&
                    t.AutreTelephone.isEmpty());
        EXPECT_FALSE(t.SMSAutorise);

        TypeInfosWeb w;
        w.Email = QStringLiteral("reste");
        w.EMailAutorise = true;
        R().LireInfosWeb(n, w);
        EXPECT_TRUE(w.Email.isEmpty() && w.SiteInternet.isEmpty());
        EXPECT_FALSE(w.EMailAutorise);
    }
}

TEST_F(RequetesCoordonnees, RecordsCopyTheArticle) {
    const uint32_t d = Departement("075", "Paris");
    const uint32_t v = Ville("Paris", d);
    const uint32_t p = Pays("France");
    TypeCoordonnees c = CoordonneesVides();
    c.Adresse1 = QStringLiteral("1 rue A");
    c.Adresse4 = QStringLiteral("bât. 4");
    c.CodePostal = QStringLiteral("75001");
    c.NumeroVille = v;
    c.NumeroPays = p;
    c.AdressePrivee = true;
    c.CourrierPapierAutorise = false;
    c.TelephoneFixe = QStringLiteral("0102030405");
    c.TelephonePortable.Indicatif = QStringLiteral("33");
    c.TelephonePortable.Numero = QStringLiteral("0607080910");
    c.SMSAutorise = true;
    c.AutreTelephone = QStringLiteral("0999");
    c.Email = QStringLiteral("x@y.fr");
    c.EmailAutorise = true;
    c.SiteInternet = QStringLiteral("www.y.fr");
    const uint32_t n = Coordonnees(c);

    TypeInfosAdresse a;
    R().LireInfosAdresse(n, a);
    EXPECT_EQ(a.Adresse1, c.Adresse1);
    EXPECT_EQ(a.Adresse4, c.Adresse4);
    EXPECT_EQ(a.CodePostal, c.CodePostal);
    EXPECT_EQ(a.Ville, QStringLiteral("Paris"));
    EXPECT_EQ(a.Pays, QStringLiteral("France"));
    EXPECT_EQ(a.CodeDepartement, QStringLiteral("075"));
    EXPECT_EQ(a.NumeroVille, v);
    EXPECT_EQ(a.NumeroDepartement, d);
    EXPECT_EQ(a.NumeroPays, p);
    EXPECT_TRUE(a.AdressePrivee);
    EXPECT_FALSE(a.CourrierPapierAutorise);

    TypeInfosTelephone t;
    R().LireInfosTelephone(n, t);
    EXPECT_EQ(t.TelephoneFixe, c.TelephoneFixe);
    EXPECT_EQ(t.IndicatifTelPortable, QStringLiteral("33"));
    EXPECT_EQ(t.NumeroTelPortable, QStringLiteral("0607080910"));
    EXPECT_EQ(t.AutreTelephone, QStringLiteral("0999"));
    EXPECT_TRUE(t.SMSAutorise);

    TypeInfosWeb w;
    R().LireInfosWeb(n, w);
    EXPECT_EQ(w.Email, c.Email);
    EXPECT_EQ(w.SiteInternet, c.SiteInternet);
    EXPECT_TRUE(w.EMailAutorise);

    QString texte;
    V().Pays(n, texte);
    EXPECT_EQ(texte, QStringLiteral("France"));
    V().Ville(n, texte);
    EXPECT_EQ(texte, QStringLiteral("Paris"));
    V().Departement(n, texte);
    EXPECT_EQ(texte, QStringLiteral("075")) << "as stored, not shortened";
    V().Email(n, texte);
    EXPECT_EQ(texte, QStringLiteral("x@y.fr"));
    V().IndicatifTelephonePortable(n, texte);
    EXPECT_EQ(texte, QStringLiteral("33"));
    V().TelephoneFixe(n, false, texte);
    EXPECT_EQ(texte, QStringLiteral("0102030405"));
    V().TelephoneFixe(n, true, texte);
    EXPECT_EQ(texte, QStringLiteral("01 02 03 04 05"));
    V().AutreTelephone(n, true, texte);
    EXPECT_EQ(texte, QStringLiteral("09 99   "));
}

TEST_F(RequetesCoordonnees, DepartmentComesFromTheTownWhenTheAddressHasNone) {
    const uint32_t d = Departement("2A", "Corse-du-Sud");
    const uint32_t propre = Departement("013", "Bouches-du-Rhône");
    const uint32_t v = Ville("Ajaccio", d);
    struct Cas {
        const char* Nom;
        uint32_t Ville;
        uint32_t Departement;
        uint32_t Attendu;
        const char* Code;
    };
    const Cas cas[] = {
        {"la ville donne le sien", v, 0, d, "2A"},
        {"le sien d'abord", v, propre, propre, "013"},
        {"ni l'un ni l'autre", 0, 0, 0, ""},
    };
    for (const Cas& k : cas) {
        TypeCoordonnees c = CoordonneesVides();
        c.NumeroVille = k.Ville;
        c.NumeroDepartement = k.Departement;
        TypeInfosAdresse a;
        R().LireInfosAdresse(Coordonnees(c), a);
        EXPECT_EQ(a.NumeroDepartement, k.Attendu) << k.Nom;
        EXPECT_EQ(a.CodeDepartement, QString::fromUtf8(k.Code)) << k.Nom;
    }
}

TEST_F(RequetesCoordonnees, TelephoneGrouping) {
    struct Cas {
        const char* Numero;
        const char* Attendu;
    };
    const Cas cas[] = {
        {"0102030405", "01 02 03 04 05"},
        {"123456", "12 34 56  "},
        {" 0102030405 ", "0102030405"}, // longer than ten before trimming: not grouped
        {"01.02.03.04.05", "01.02.03.04.05"},
        {"", ""},
        {"   ", ""},
    };
    for (const Cas& c : cas) {
        QString texte = QStringLiteral("reste");
        TRequetesVisuCoordonnees::FormaterTelephone(QString::fromUtf8(c.Numero), texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Attendu)) << '"' << c.Numero << '"';
    }
}

TEST_F(RequetesCoordonnees, MobileNumberModes) {
    auto mobile = [&](const char* ANumero, const char* AIndicatif) {
        TypeCoordonnees c = CoordonneesVides();
        c.TelephonePortable.Numero = QString::fromUtf8(ANumero);
        c.TelephonePortable.Indicatif = QString::fromUtf8(AIndicatif);
        return Coordonnees(c);
    };
    const uint32_t avec = mobile("0607080910", " 33 ");
    const uint32_t sansIndicatif = mobile("0607080910", "");
    const uint32_t sansNumero = mobile("", "33");
    struct Cas {
        uint32_t Coordonnees;
        uint8_t Mode;
        const char* Attendu;
    };
    const Cas cas[] = {
        {avec, 0, "0607080910"},
        {avec, 1, "06 07 08 09 10"},
        {avec, 2, "(33) 06 07 08 09 10"},
        {sansIndicatif, 2, "06 07 08 09 10"},
        {sansNumero, 2, ""},
        {sansNumero, 1, ""},
        {avec, 3, ""}, // an unknown mode leaves nothing of a previous text
        {0, 2, ""},
    };
    for (const Cas& c : cas) {
        QString texte = QStringLiteral("reste");
        V().TelephonePortable(c.Coordonnees, c.Mode, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Attendu)) << int(c.Mode) << ' ' << c.Coordonnees;
    }
}

TEST_F(RequetesCoordonnees, DepartmentCodeAsShown) {
    struct Cas {
        const char* Code;
        const char* Attendu;
    };
    const Cas cas[] = {{"075", "75"}, {"2A", "2A"}, {"971", "971"}, {"75", "75"}, {"0750", "0750"}, {"", ""}};
    for (const Cas& c : cas) {
        QString texte;
        TRequetesVisuVille::CodeDepartementAffiche(QString::fromUtf8(c.Code), texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Attendu)) << c.Code;
    }
}

TEST_F(RequetesCoordonnees, TownWithDepartment) {
    const uint32_t d = Departement("075", "Paris");
    const uint32_t paris = Ville("Paris", d);
    const uint32_t seule = Ville("Nulle-Part", 0);
    QString texte = QStringLiteral("reste");
    VV().LibelleVilleEtDepartement(paris, texte);
    EXPECT_EQ(texte, QStringLiteral("Paris (75)"));
    VV().LibelleVilleEtDepartement(seule, texte);
    EXPECT_EQ(texte, QStringLiteral("Nulle-Part"));
    VV().LibelleVilleEtDepartement(0, texte);
    EXPECT_TRUE(texte.isEmpty());
}

TEST_F(RequetesCoordonnees, TownPickList) {
    TListeVilles liste{TypeElementListeVilles{QStringLiteral("déjà là"), 42}};
    VV().RemplirListeVilles(liste, true, true);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[1], (TypeElementListeVilles{QStringLiteral("Aucune"), 0}));

    const uint32_t d1 = Departement("013", "Bouches-du-Rhône");
    const uint32_t d2 = Departement("075", "Paris");
    const uint32_t saintEtienne = Ville("Saint-Étienne", 0);
    const uint32_t paris2 = Ville("Paris", d2);
    const uint32_t aix = Ville("Aix", d1);
    const uint32_t paris1 = Ville("Paris", d1);
    liste.clear();
    VV().RemplirListeVilles(liste, false, false);
    const TListeVilles sansDepartement{{QStringLiteral("Aix"), aix},
                                       {QStringLiteral("Paris"), paris1},
                                       {QStringLiteral("Paris"), paris2},
                                       {QStringLiteral("Saint-Étienne"), saintEtienne}};
    EXPECT_EQ(liste, sansDepartement);
    liste.clear();
    VV().RemplirListeVilles(liste, true, false);
    const TListeVilles avecDepartement{{QStringLiteral("Aix (13)"), aix},
                                       {QStringLiteral("Paris (13)"), paris1},
                                       {QStringLiteral("Paris (75)"), paris2},
                                       {QStringLiteral("Saint-Étienne"), saintEtienne}};
    EXPECT_EQ(liste, avecDepartement);
}

TEST_F(RequetesCoordonnees, NamesOfDepartmentCountryAndCivility) {
    const uint32_t d = Departement("075", "Paris");
    const uint32_t p = Pays("Belgique");
    TypeCivilite c;
    FBase.Xi<TXiCivilite>().InitialiserArticle(c);
    c.Nom = QStringLiteral("  Dr\t");
    const uint32_t civ = FBase.Xi<TXiCivilite>().Creer(c);
    QString texte;
    FBase.Requetes<TRequetesVisuDepartement>().Libelle(d, texte);
    EXPECT_EQ(texte, QStringLiteral("Paris"));
    FBase.Requetes<TRequetesVisuPays>().Nom(p, texte);
    EXPECT_EQ(texte, QStringLiteral("Belgique"));
    FBase.Requetes<TRequetesVisuCivilite>().Nom(civ, texte);
    EXPECT_EQ(texte, QStringLiteral("Dr"));
    for (const uint32_t n : {0u, 999u}) {
        texte = QStringLiteral("reste");
        FBase.Requetes<TRequetesVisuDepartement>().Libelle(n, texte);
        EXPECT_TRUE(texte.isEmpty());
        texte = QStringLiteral("reste");
        FBase.Requetes<TRequetesVisuPays>().Nom(n, texte);
        EXPECT_TRUE(texte.isEmpty());
        texte = QStringLiteral("reste");
        FBase.Requetes<TRequetesVisuCivilite>().Nom(n, texte);
        EXPECT_TRUE(texte.isEmpty());
    }
}

} // namespace
} // namespace vsm
