// The stored forms of the guardians: the layout of each kind and version of
// file, the extraction mark, and the guardians of grades files before 12,
// whose logins, coordinates and consent to teachers' e-mails were kept in the
// guardian's own record.

#include "core/crypto/ChiffrementOrvandel.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/ConvertisseurRespAccepteEMailProf.h"
#include "model/stored/NetTableAmb_Responsable.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Responsable.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/FormeAncienneEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <QtCore/QtEndian>
#include <gtest/gtest.h>

#include <cstring>

namespace vsm {
namespace {

using essai::FormeAncienne;
using essai::V;

class NetResponsables : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiAuthentifiant& Authentifiants() { return FBase.Xi<TXiAuthentifiant>(); }
    TXiCoordonnees& Coordonnees() { return FBase.Xi<TXiCoordonnees>(); }

    // A guardian as a grades file before 12 holds it: no address, no login.
    static TypeNetResponsableKorAvant12 Ancien(uint32_t AIdent) {
        TypeNetResponsableKorAvant12 s;
        s.Ident = AIdent;
        s.Nom = QStringLiteral("Durand%1").arg(AIdent);
        s.Prenoms = QStringLiteral("Anne");
        FormeAncienne(QString(), s.Login);
        FormeAncienne(QString(), s.LoginENT);
        FormeAncienne(QString(), s.LoginCAS);
        FormeAncienne(QString(), s.MotDePasse);
        return s;
    }
    template <class TNet, class TNetRec>
    TypeResponsable Lire(const TNetRec& ASource, IPtr<IErreur>& AErreur, uint8_t AGenre = GenreConversionCreation) {
        TypeResponsable r;
        FBase.Xi<TXiResponsable>().InitialiserArticle(r);
        r.EstExtrait = false;
        auto* net = Net<TNet>(u"RESPONSABLE");
        if (!net) {
            ADD_FAILURE() << "no such layout";
            return r;
        }
        net->ConvertirNetEnType(ASource, r, AErreur, AGenre);
        return r;
    }
    TConvertisseurRespAccepteEMailProf* Accepte() {
        return ConvertisseurNomme<TConvertisseurRespAccepteEMailProf>(
            &Convertisseurs(), QString::fromUtf16(NomConvertisseurRespAccepteEMailProf));
    }
};

TEST_F(NetResponsables, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({{POV_TEV, {19, 9}, u"RESPONSABLE", "TNetResponsableTEVAvant2000"},
                          {POV_TEV, {20, 0, 0, 0}, u"RESPONSABLE", "TNetResponsableAvant21"},
                          {POV_KORVANE, {10, 0, 0, 0}, u"RESPONSABLE", ""},
                          {POV_KORVANE, {11, 0, 0, 0}, u"RESPONSABLE", "TNetResponsableKORAvant12_0_0"},
                          {POV_KORVANE, {11, 9}, u"RESPONSABLE", "TNetResponsableKORAvant12_0_0"},
                          {POV_KORVANE, {12}, u"RESPONSABLE", "TNetResponsableAvant21"},
                          {POV_KORVANE, {12, 0, 0, 0}, u"RESPONSABLE", "TNetResponsableAvant21"},
                          {POV_AMBERON, {19, 0, 0, 0}, u"RESPONSABLE", ""},
                          {POV_AMBERON, {21, 5}, u"RESPONSABLE", "TNetResponsableAvant22"},
                          {POV_AMBERON, {22, 0, 0, 0}, u"RESPONSABLE", "TNetResponsableAvant23"},
                          {POV_SN, {1}, u"RESPONSABLE", "TNetResponsableAvant21"},
                          {POV_AMBERON, {23}, u"RESPONSABLE", "TNetResponsable"}});
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RESPONSABLE"), TypeNetResponsableKorAvant12()), 1021);
}

TEST_F(NetResponsables, TheConsentConverterIsThereOnceWhateverTheVersion) {
    Convertisseurs();
    Instancier(POV_AMBERON, V({23}));
    TConvertisseurRespAccepteEMailProf* premier = Accepte();
    ASSERT_NE(premier, nullptr);
    premier->AjouterTranslation(7, true);
    EXPECT_THROW(premier->AjouterTranslation(7, false), EListError);
    for (const auto& version : {std::vector<uint8_t>{11, 0, 0, 0}, {21}})
        Instancier(POV_KORVANE, V(version));
    EXPECT_EQ(Accepte(), premier);
    EXPECT_TRUE(Accepte()->Translater(7));
    EXPECT_FALSE(Accepte()->Translater(8));
}

TEST_F(NetResponsables, ReadGuardiansAreExtractedAndTheirMainLoginsRequired) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    TypeNetResponsableAvant23 s;
    s.Ident = 12;
    s.Nom = QStringLiteral("Martin");
    TypeAuthentifiant a;
    Authentifiants().InitialiserAuthentifiant(GConnex_Resp, GAut_Amberon, a);
    a.Login.SetEnClair(QStringLiteral("martin"));
    s.IdentAuthentifiant = Ident<TXiAuthentifiant>(Authentifiants().Creer(a));
    s.IdentSconet = 4567;
    IPtr<IErreur> e;
    TypeResponsable r = Lire<TNetResponsableAvant23>(s, e);
    EXPECT_TRUE(r.EstExtrait);
    EXPECT_NE(r.NumeroAuthentifiant, 0u);
    EXPECT_EQ(r.NumeroAuthentifiantENT, 0u);
    EXPECT_EQ(r.NumeroAuthentifiantImportENT, 0u);
    EXPECT_EQ(r.IdentSconet, 4567u);
    ASSERT_TRUE(e);
    EXPECT_EQ(Messages(e).size(), 1);

    // A modification replayed leaves the mark as the table held it.
    IPtr<IErreur> e2;
    EXPECT_FALSE(Lire<TNetResponsableAvant23>(s, e2, GenreConversionModification).EstExtrait);
}

TEST_F(NetResponsables, OldGuardiansGetCoordinatesOnlyWhenSomethingReachesThem) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    struct Cas {
        const char* Quoi;
        void (*Remplir)(TypeNetResponsableKorAvant12&);
        bool AvecCoordonnees;
    };
    const Cas cas[] = {
        {"nothing", [](TypeNetResponsableKorAvant12&) {}, false},
        {"a mobile indicative alone",
         [](TypeNetResponsableKorAvant12& s) { s.TelephonePortable.Indicatif = QStringLiteral("+33"); }, false},
        {"an office telephone",
         [](TypeNetResponsableKorAvant12& s) { s.TelephoneBureau = QStringLiteral("0102030405"); }, true},
        {"a town", [](TypeNetResponsableKorAvant12& s) { s.Ville = QStringLiteral("Lyon"); }, true},
        {"an e-mail", [](TypeNetResponsableKorAvant12& s) { s.Email = QStringLiteral("a@b.fr"); }, true}};
    uint32_t ident = 100;
    for (const Cas& c : cas) {
        TypeNetResponsableKorAvant12 s = Ancien(++ident);
        c.Remplir(s);
        IPtr<IErreur> e;
        const TypeResponsable r = Lire<TNetResponsableKORAvant12_0_0>(s, e);
        EXPECT_EQ(r.NumeroCoordonnees != 0, c.AvecCoordonnees) << c.Quoi;
    }

    TypeNetResponsableKorAvant12 s = Ancien(200);
    s.TelephoneBureau = QStringLiteral("0102030405");
    s.TelephoneFixe = QStringLiteral("0499");
    s.EmailAutorise = false;
    s.EmailProfAutorise = true;
    s.SMSAutorise = true;
    IPtr<IErreur> e;
    const TypeResponsable r = Lire<TNetResponsableKORAvant12_0_0>(s, e);
    const TypeCoordonnees* c = Coordonnees().Contenu(r.NumeroCoordonnees);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->AutreTelephone, QStringLiteral("0102030405"));
    EXPECT_EQ(c->TelephoneFixe, QStringLiteral("0499"));
    EXPECT_TRUE(c->EmailAutorise);
    EXPECT_TRUE(c->SMSAutorise);
    EXPECT_TRUE(c->CourrierPapierAutorise);
    EXPECT_TRUE(Accepte()->Translater(200));
}

TEST_F(NetResponsables, OldGuardiansGetTheirLoginsAndKeepTheirNames) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    // A civility whose name is blank is no civility.
    TypeCivilite blanche;
    FBase.Xi<TXiCivilite>().InitialiserArticle(blanche);
    blanche.Nom = QStringLiteral("  ");
    const uint32_t civilite = FBase.Xi<TXiCivilite>().Creer(blanche);

    TypeNetResponsableKorAvant12 s = Ancien(31);
    s.IdentCivilite = Ident<TXiCivilite>(civilite);
    s.IdentSconet = 987;
    s.NbEnfantsACharge = 3;
    s.MasquerMDP = true;
    FormeAncienne(QStringLiteral("a.durand"), s.Login);
    FormeAncienne(QStringLiteral("Hibou"), s.MotDePasse);
    FormeAncienne(QStringLiteral("ent.durand"), s.LoginENT);
    IPtr<IErreur> e;
    const TypeResponsable r = Lire<TNetResponsableKORAvant12_0_0>(s, e);
    EXPECT_FALSE(e) << Messages(e).join(u'|').toStdString();
    EXPECT_EQ(r.Nom, QStringLiteral("Durand31"));
    EXPECT_EQ(r.NumeroCivilite, 0u);
    EXPECT_EQ(r.IdPrv, 987u);
    EXPECT_EQ(r.IdentSconet, 0u);
    EXPECT_EQ(r.NbEnfantsACharge, 3u);
    EXPECT_TRUE(r.EstExtrait);

    const TypeAuthentifiant* a = Authentifiants().Contenu(r.NumeroAuthentifiant);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GenreAuthentifiant, GAut_Amberon);
    EXPECT_EQ(a->GenreConnexion, GConnex_Resp);
    EXPECT_EQ(a->Login.GetEnClair(), QStringLiteral("a.durand"));
    EXPECT_EQ(a->Login.FModeComparaison, 3u);
    EXPECT_TRUE(a->MotDePasse.MemeValeurQue(QStringLiteral("HIBOU")));
    EXPECT_TRUE(a->MasquerMDP);
    const TypeAuthentifiant* ent = Authentifiants().Contenu(r.NumeroAuthentifiantENT);
    ASSERT_NE(ent, nullptr);
    EXPECT_EQ(ent->GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(ent->Login.GetEnClair(), QStringLiteral("ent.durand"));
    EXPECT_EQ(ent->MotDePasse.FModeComparaison, 0u);
    EXPECT_TRUE(ent->MotDePasse.MemeValeurQue(QString()));
}

TEST_F(NetResponsables, OldGuardiansWhoseLoginsCannotBeMadeAreKept) {
    // The current layout requires both main authenticators: a guardian left
    // without them could not be written again. Guardians without login share
    // the authenticator without login of each kind; one whose login another
    // guardian already holds is reported and shares it too.
    Convertisseurs();
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    struct Cas {
        uint32_t Ident;
        const char* Login;
        bool Erreur;
    };
    const Cas cas[] = {{41, "", false}, {42, "", false}, {43, "a.martin", false}, {44, "A.MARTIN", true}};
    uint32_t partage = 0;
    for (const Cas& c : cas) {
        TypeNetResponsableKorAvant12 s = Ancien(c.Ident);
        FormeAncienne(QString::fromLatin1(c.Login), s.Login);
        IPtr<IErreur> e;
        const TypeResponsable r = Lire<TNetResponsableKORAvant12_0_0>(s, e);
        EXPECT_NE(r.NumeroAuthentifiant, 0u) << c.Ident;
        EXPECT_NE(r.NumeroAuthentifiantENT, 0u) << c.Ident;
        EXPECT_EQ(Messages(e), c.Erreur ? QStringList{QStringLiteral("NumeroAuthentifiant pas cree")} : QStringList())
            << c.Ident;
        if (c.Ident == 41) {
            partage = r.NumeroAuthentifiant;
        } else if (c.Ident != 43) {
            EXPECT_EQ(r.NumeroAuthentifiant, partage) << c.Ident;
        }
    }
}

TEST_F(NetResponsables, AChangeReplayedOnAnOldGuardianKeepsItsLoginsAndCoordinates) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    TypeNetResponsableKorAvant12 s = Ancien(51);
    FormeAncienne(QStringLiteral("b.leroy"), s.Login);
    s.Adresse1 = QStringLiteral("1 rue Haute");
    IPtr<IErreur> e;
    TypeResponsable r = Lire<TNetResponsableKORAvant12_0_0>(s, e);
    ASSERT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
    const uint32_t authentifiants = Authentifiants().NombreArticles(), coordonnees = Coordonnees().NombreArticles();

    s.Adresse1 = QStringLiteral("2 rue Basse");
    IPtr<IErreur> e2;
    auto* net = Net<TNetResponsableKORAvant12_0_0>(u"RESPONSABLE");
    const TypeResponsable avant = r;
    net->ConvertirNetEnType(s, r, e2, GenreConversionModification);
    EXPECT_FALSE(e2) << Messages(e2).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.NumeroAuthentifiant, avant.NumeroAuthentifiant);
    EXPECT_EQ(r.NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
    EXPECT_EQ(r.NumeroCoordonnees, avant.NumeroCoordonnees);
    EXPECT_EQ(Authentifiants().NombreArticles(), authentifiants);
    EXPECT_EQ(Coordonnees().NombreArticles(), coordonnees);
    EXPECT_EQ(Coordonnees().Contenu(r.NumeroCoordonnees)->Adresse1, QStringLiteral("2 rue Basse"));
}

} // namespace
} // namespace vsm
