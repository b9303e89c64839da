// The guardian verifier: an SMS consent neither yes nor no, unique keys with
// blanks, logins that name nothing and CAS logins of guardians without any
// student.

#include "exchange/consistency/VerificateurResponsable.h"

#include "core/meta/FormatageResultat.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_RelationEleveResponsable.h"
#include "model/tables/TableAmb_Responsable.h"
#include "services/people/ImplServiceAmb_Coordonnees.h"
#include "services/staff/ImplServiceAmb_Authentifiant.h"

#include "tests/exchange/consistency/BaseNotesEssai.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vsm;
using namespace vsm::essai;

namespace {

QString Texte(IErreur* AErreur) { return AErreur ? TexteDesResultats(AErreur, true, QStringLiteral("\n")) : QString(); }

class Responsables : public ::testing::Test {
protected:
    Responsables() {
        CreerService<TServiceCoordonnees>(&b.FProxies, &b.B(), nullptr);
        CreerService<TServiceAuthentifiant>(&b.FProxies, &b.B(), nullptr);
    }
    TXiResponsable& Xi() { return b.B().Xi<TXiResponsable>(); }
    TXiCoordonnees& Coordonnees() { return b.B().Xi<TXiCoordonnees>(); }
    uint32_t Login(TypeGenreAuthentifiant AGenre) {
        TXiAuthentifiant& logins = b.B().Xi<TXiAuthentifiant>();
        TypeAuthentifiant a;
        logins.InitialiserAuthentifiant(GConnex_Resp, AGenre, a);
        a.Login.SetEnClair(QStringLiteral("resp%1").arg(++FLogins));
        return logins.Creer(a);
    }
    uint32_t Responsable(const QString& ANom, const QString& AAdresse = QStringLiteral("1 rue Haute"),
                         const QString& APortable = QString()) {
        TypeCoordonnees c;
        Coordonnees().InitialiserArticle(c);
        c.Adresse1 = AAdresse;
        c.TelephonePortable.Numero = APortable;
        TypeResponsable r;
        Xi().InitialiserArticle(r);
        r.Nom = ANom;
        r.Prenoms = QStringLiteral("Paul");
        r.NumeroCoordonnees = Coordonnees().Creer(c);
        r.NumeroAuthentifiant = Login(GAut_Amberon);
        r.NumeroAuthentifiantENT = Login(GAut_ENT);
        return Xi().Creer(r);
    }
    template <class C>
    QString Verifier() {
        IPtr<IErreur> erreur;
        TVerificationsUnitaires verifications;
        verifications.push_back(std::make_unique<C>());
        TVerificateurTable::CorrigerUnitaire<TVerificateurResponsable>(&b.B(), &Xi(), erreur, std::move(verifications));
        return Texte(erreur.get());
    }

    BaseNotes b;
    int FLogins = 0;
};

struct CasSMS {
    const char* Nom;
    const char* Portable;
    bool Attendu;
};

class ConsentementSMS : public Responsables, public ::testing::WithParamInterface<CasSMS> {};

TEST_P(ConsentementSMS, OctetInvalideRemisSelonLePortable) {
    const CasSMS& c = GetParam();
    const uint32_t responsable =
        Responsable(QStringLiteral("DURAND"), QStringLiteral("1 rue Haute"), QString::fromUtf8(c.Portable));
    const uint32_t coordonnees = Xi().Contenu(responsable)->NumeroCoordonnees;
    // As a damaged file leaves it.
    const uint8_t deux = 2;
    std::memcpy(const_cast<bool*>(&Coordonnees().Contenu(coordonnees)->SMSAutorise), &deux, 1);

    const QString texte = Verifier<TVerificateurSMSAutorise>();

    uint8_t octet = 0xFF;
    std::memcpy(&octet, &Coordonnees().Contenu(coordonnees)->SMSAutorise, 1);
    EXPECT_EQ(octet, c.Attendu ? 1 : 0);
    EXPECT_TRUE(texte.contains(
        QStringLiteral("Valeur Coordonnee.SMSAutorise corrigée pour le responsable numéro %1").arg(responsable)))
        << texte.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cas, ConsentementSMS,
                         ::testing::Values(CasSMS{"AvecPortable", "0612345678", true},
                                           CasSMS{"SansPortable", "", false}),
                         [](const ::testing::TestParamInfo<CasSMS>& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(Responsables, ClesUniquesSansBlancs) {
    const uint32_t jumeau = Responsable(QStringLiteral("DURAND"));
    const uint32_t responsable = Responsable(QStringLiteral("DURAND "));
    const uint32_t seul = Responsable(QStringLiteral("PETIT "), QStringLiteral(" 3 place Basse"));

    const QString texte = Verifier<TVerificateurClesUniquesDeResponsableSansTrim>();

    EXPECT_EQ(Xi().Contenu(jumeau)->Nom, QStringLiteral("DURAND"));
    EXPECT_EQ(Xi().Contenu(responsable)->Nom, QStringLiteral("DURAND_1"));
    EXPECT_EQ(Xi().Contenu(responsable)->Prenoms, QStringLiteral("Paul_1"));
    EXPECT_EQ(Xi().GetAdresse1(responsable), QStringLiteral("1 rue Haute_1"));
    EXPECT_EQ(Xi().Contenu(seul)->Nom, QStringLiteral("PETIT"));
    EXPECT_EQ(Xi().GetAdresse1(seul), QStringLiteral("3 place Basse"));
    EXPECT_TRUE(texte.contains(QStringLiteral("Le responsable numéro %1 existe déjà sans espace").arg(responsable)))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Une des clés uniques du responsable numéro %1 contient des espaces")
                                   .arg(seul)))
        << texte.toStdString();
}

TEST_F(Responsables, AuthentifiantsInvalidesSignales) {
    const uint32_t responsable = Responsable(QStringLiteral("DURAND"));
    // As a damaged base leaves it, behind the store's back.
    TypeResponsable r = *Xi().Contenu(responsable);
    r.NumeroAuthentifiant = 0;
    r.NumeroAuthentifiantENT = 0;
    static_cast<TXi_&>(Xi()).ModifierArticle(responsable, &r);

    IPtr<IErreur> erreur;
    TVerificateurResponsable::VerifierAuthentifiantsDesResponsables(&b.B(), erreur);

    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("DURAND Paul a des authentifiants invalide : L'authentifiant n'est pas "
                                              "valide.L'authentifiant ENT n'est pas valide.")))
        << texte.toStdString();
    // Both correctors ran once; no login can be given yet.
    EXPECT_EQ(texte.count(QStringLiteral("Modification article impossible")), 2) << texte.toStdString();
    EXPECT_EQ(texte.count(QStringLiteral("a des authentifiants invalide")), 1) << texte.toStdString();
}

TEST_F(Responsables, AuthentifiantCASSansEleveSupprime) {
    const uint32_t seul = Responsable(QStringLiteral("DURAND"));
    const uint32_t parent = Responsable(QStringLiteral("PETIT"));
    uint32_t cas[2] = {};
    for (int i = 0; i < 2; ++i) {
        const uint32_t responsable = i == 0 ? seul : parent;
        TypeResponsable r = *Xi().Contenu(responsable);
        r.NumeroAuthentifiantCAS = cas[i] = Login(GAut_CAS);
        Xi().Modifier(responsable, r);
    }
    TypeRelationEleveResponsable lien;
    b.B().Xi<TXiRelationEleveResponsable>().InitialiserArticle(lien);
    lien.NumeroEleve = b.FEleves[0];
    lien.NumeroResponsable = parent;
    b.B().Xi<TXiRelationEleveResponsable>().Creer(lien);

    IPtr<IErreur> erreur;
    TVerificateurResponsable::VerifierAuthentifiantCASDesResponsablesNonUtilises(&b.B(), erreur);

    EXPECT_EQ(Xi().Contenu(seul)->NumeroAuthentifiantCAS, 0u);
    EXPECT_FALSE(b.B().Xi<TXiAuthentifiant>().ExisteArticle(cas[0]));
    EXPECT_EQ(Xi().Contenu(parent)->NumeroAuthentifiantCAS, cas[1]);
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("Le responsable DURAND Paul sans élève lié avec un authentifiant CAS")))
        << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("PETIT"))) << texte.toStdString();
}

} // namespace
