// The login verifier: unreferenced logins deleted, shared ones reported,
// enumerated fields brought back in range and the connection kind matched to
// the table of the one person using the login.

#include "exchange/consistency/VerificateurAuthentifiant.h"

#include "core/meta/FormatageResultat.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Eleve.h"
#include "platform/rtl/DateTime.h"
#include "services/staff/ImplServiceAmb_Authentifiant.h"

#include "tests/exchange/consistency/BaseNotesEssai.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vsm;
using namespace vsm::essai;

namespace {

QString Texte(IErreur* AErreur) { return AErreur ? TexteDesResultats(AErreur, true, QStringLiteral("\n")) : QString(); }

class Authentifiants : public ::testing::Test {
protected:
    Authentifiants() { CreerService<TServiceAuthentifiant>(&b.FProxies, &b.B(), nullptr); }
    TXiAuthentifiant& Xi() { return b.B().Xi<TXiAuthentifiant>(); }
    uint32_t Login(TypeGenreConnexion AConnexion) {
        TypeAuthentifiant a;
        Xi().InitialiserAuthentifiant(AConnexion, GAut_Amberon, a);
        a.Login.SetEnClair(QStringLiteral("essai%1").arg(++FLogins));
        return Xi().Creer(a);
    }
    // A student whose own login is ALogin.
    uint32_t Eleve(const char* ANom, uint32_t ALogin) {
        const uint32_t eleve = b.FArticles.Eleve(QString::fromUtf8(ANom));
        TypeEleve e = *b.B().Xi<TXiEleve>().Contenu(eleve);
        e.NumeroAuthentifiant = ALogin;
        b.B().Xi<TXiEleve>().Modifier(eleve, e);
        return eleve;
    }
    template <class C>
    QString Verifier() {
        IPtr<IErreur> erreur;
        TVerificationsUnitaires verifications;
        verifications.push_back(std::make_unique<C>());
        TVerificateurTable::CorrigerUnitaire<TVerificateurAuthentifiant>(&b.B(), &Xi(), erreur,
                                                                         std::move(verifications));
        return Texte(erreur.get());
    }

    BaseNotes b;
    int FLogins = 0;
};

TEST_F(Authentifiants, NonReferenceSupprimePartageSignale) {
    const uint32_t orphelin = Login(GConnex_Eleves);
    const uint32_t partage = Login(GConnex_Eleves);
    const uint32_t propre = Login(GConnex_Eleves);
    Eleve("LEMAIRE", partage);
    Eleve("GARNIER", partage);
    Eleve("ROUX", propre);

    IPtr<IErreur> erreur;
    TVerificateurAuthentifiant::VerifierLesReferencementsDesAuthentifiants(&b.B(), erreur);

    EXPECT_FALSE(Xi().ExisteArticle(orphelin));
    EXPECT_TRUE(Xi().ExisteArticle(partage));
    EXPECT_TRUE(Xi().ExisteArticle(propre));
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral(">%1> Article n'est pas référencé !!!").arg(orphelin)))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral(">%1> Article est trop référencé !!!").arg(partage)))
        << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral(">%1>").arg(propre))) << texte.toStdString();
}

struct CasCoherence {
    const char* Nom;
    uint8_t GenreConnexion;
    uint8_t GenreModifMDP;
    double DecalageDate; // from now, in days
    bool Supprime;
};

class CoherenceAuthentifiant : public Authentifiants, public ::testing::WithParamInterface<CasCoherence> {};

TEST_P(CoherenceAuthentifiant, RameneOuSupprime) {
    const CasCoherence& c = GetParam();
    const TDateTime maintenant = EncodeDate(2025, 11, 3);
    TPorteeHorloge horloge(maintenant);
    const uint32_t login = Login(GConnex_Eleves);
    // The store keeps a login that someone still uses.
    if (!c.Supprime)
        Eleve("LEMAIRE", login);
    TypeAuthentifiant a = *Xi().Contenu(login);
    std::memcpy(&a.GenreConnexion, &c.GenreConnexion, 1);
    std::memcpy(&a.GenreModifMDP, &c.GenreModifMDP, 1);
    a.DateModifMDP = maintenant + c.DecalageDate;
    static_cast<TXi_&>(Xi()).ModifierArticle(login, &a);

    const QString texte = Verifier<TVerificateurCoherenceAuthentifiant>();

    EXPECT_TRUE(texte.contains(QStringLiteral("Auhtentifiant avec valeurs incohérentes"))) << texte.toStdString();
    if (c.Supprime) {
        EXPECT_FALSE(Xi().ExisteArticle(login));
        return;
    }
    ASSERT_TRUE(Xi().ExisteArticle(login));
    EXPECT_EQ(Xi().Contenu(login)->GenreModifMDP, TMMDP_Initialisation);
    EXPECT_LE(Xi().Contenu(login)->DateModifMDP, maintenant);
    EXPECT_EQ(texte.count(QStringLiteral("incohérentes")), 1) << texte.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CoherenceAuthentifiant,
    ::testing::Values(CasCoherence{"GenreModifMDPHorsBornes", GConnex_Eleves, 5, 0, false},
                      CasCoherence{"DateTropLointaine", GConnex_Eleves, TMMDP_Initialisation, 365001, false},
                      CasCoherence{"GenreConnexionHorsBornes", 7, TMMDP_Initialisation, 0, true}),
    [](const ::testing::TestParamInfo<CasCoherence>& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(Authentifiants, GenreConnexionDeLaTableDuReferencant) {
    const uint32_t login = Login(GConnex_PersonnelProfs);
    Eleve("LEMAIRE", login);
    const QString texte = Verifier<TVerificateurTestCoherenceGenreConnexionDeAuthentifiant>();
    EXPECT_EQ(Xi().Contenu(login)->GenreConnexion, GConnex_Eleves);
    EXPECT_EQ(texte.count(QStringLiteral(">%1> Auhtentifiant incorrecte (GenreConnexion)").arg(login)), 1)
        << texte.toStdString();
}

} // namespace
