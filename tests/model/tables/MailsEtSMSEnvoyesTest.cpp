// E-mail models, signatures and sent SMS: the unique keys (name per category,
// signature name, principal signature, gateway identifier), the references of
// a sent SMS checked by the kind of each person, and the lookups that take
// the kinds as enumerations.

#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_MailType.h"
#include "model/tables/TableAmb_Responsable.h"
#include "model/tables/TableAmb_SMSEnvoye.h"
#include "model/tables/TableAmb_SMSType.h"
#include "model/tables/TableAmb_Signature.h"
#include "model/tables/decl/TablesAmb.h"

#include "platform/rtl/Exceptions.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

class MailsEtSMS : public ::testing::Test {
protected:
    MailsEtSMS()
        : FBase(TablesAmb(), {{"TParametresContact", nullptr}},
                [](essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
                    // As the school base does; the education authority has no table.
                    AAssoc.Declarer(&TypeInfoTypeGenreIndividuMessage,
                                    {ABase.Table("Professeur"), ABase.Table("Responsable"), ABase.Table("Eleve"),
                                     ABase.Table("Personnel"), ABase.Table("MaitreDeStage"),
                                     ABase.Table("InspecteurPedagogique"), ABase.Table("Entreprise"),
                                     ABase.Table("MaitreDeStage"), nullptr});
                }) {}

    TXiMailType& M() { return FBase.Xi<TXiMailType>("MailTypeCP"); }
    TXiSignature& S() { return FBase.Xi<TXiSignature>("SignatureCP"); }
    TXiSMSEnvoye& E() { return FBase.Xi<TXiSMSEnvoye>("SMSEnvoyeCP"); }

    // An article added raw: what its own table requires is not the subject here.
    template <class T>
    uint32_t Brut(const char* ATable) {
        T a;
        a.Ident = ++FIdents;
        return FBase.Table(ATable)->AjouterArticle(&a);
    }
    uint32_t Modele(int32_t ACategorie, const QString& ALibelle) {
        TypeMailTypeCP m;
        M().InitialiserArticle(m);
        m._Categorie = ACategorie;
        m.Libelle = ALibelle;
        return M().Creer(m);
    }
    uint32_t Signature(const QString& ALibelle, TypeOrigineCreationEntete AOrigine = OCE_Utilisateur) {
        TypeSignatureCP s;
        S().InitialiserArticle(s);
        s.Libelle = ALibelle;
        s.OrigineCreation = AOrigine;
        return S().Creer(s);
    }
    TypeSMSEnvoyeCP Message(const QString& AId, TypeGenreIndividuMessage ADestinataire, uint32_t ANumeroDestinataire,
                            TypeGenreIndividuMessage ACible = GIM_Eleve, uint32_t ANumeroCible = 0) {
        TypeSMSEnvoyeCP m;
        E().InitialiserArticle(m);
        m.KvSMID = AId;
        m._GenreDestinataire = int32_t(ADestinataire);
        m.NumeroDestinataire = ANumeroDestinataire;
        m._GenreCible = int32_t(ACible);
        m.NumeroCible = ANumeroCible;
        return m;
    }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 0;
};

// --- Mail models

TEST_F(MailsEtSMS, ModelesUniquesParCategorie) {
    const uint32_t divers = Modele(CategorieModeleMailVersEntier(CMM_Divers), QStringLiteral("Relance"));
    const uint32_t cours = Modele(CategorieModeleMailVersEntier(CMM_FicheCours), QStringLiteral("Relance"));
    EXPECT_NE(divers, cours);
    EXPECT_THROW(Modele(CategorieModeleMailVersEntier(CMM_Divers), QStringLiteral("Relance")),
                 EExceptionCreationImpossible);
    EXPECT_EQ(M().NombreArticles(), 2u);
}

TEST_F(MailsEtSMS, ListerParCategorieDansLOrdreDesNoms) {
    const uint32_t zoe = Modele(CMM_FicheAbsences, QStringLiteral("Zoé"));
    Modele(CMM_FicheConseils, QStringLiteral("Autre"));
    const uint32_t abel = Modele(CMM_FicheAbsences, QStringLiteral("Abel"));
    TCardinalDynArray n;
    M().ListerParCategorie(CMM_FicheAbsences, n);
    EXPECT_EQ(Vecteur(n), (V{abel, zoe}));
    M().ListerParCategorie(CMM_Divers, n);
    EXPECT_TRUE(n.empty());
    EXPECT_THROW(M().ListerParCategorie(TypeCategorieModeleMail(5), n), ERangeError);
}

TEST_F(MailsEtSMS, ConversionDesCategories) {
    EXPECT_EQ(CategorieModeleMailVersEntier(CMM_FicheCours), 0);
    EXPECT_EQ(CategorieModeleMailVersEntier(CMM_Divers), 4);
    EXPECT_THROW(CategorieModeleMailVersEntier(TypeCategorieModeleMail(200)), ERangeError);
}

// --- Signatures

TEST_F(MailsEtSMS, SignaturesParNomEtPrincipale) {
    EXPECT_EQ(S().GetNumeroParOrigine(OCE_Pre_Principal), 0u);
    const uint32_t dupont = Signature(QStringLiteral("M. Dupont"));
    const uint32_t durand = Signature(QStringLiteral("Mme Durand"));
    // User signatures stay out of the origin index.
    EXPECT_EQ(S().GetNumeroParOrigine(OCE_Utilisateur), 0u);
    const uint32_t principale = Signature(QStringLiteral("Principal"), OCE_Pre_Principal);
    EXPECT_EQ(S().GetNumeroParOrigine(OCE_Pre_Principal), principale);
    EXPECT_EQ(S().GetNumeroParOrigine(OCE_Utilisateur), 0u);

    EXPECT_EQ(S().ChercherParLibelle(QStringLiteral("M. Dupont")), dupont);
    EXPECT_EQ(S().ChercherParLibelle(QStringLiteral("Mme Durand")), durand);
    EXPECT_EQ(S().ChercherParLibelle(QStringLiteral("Inconnu")), 0u);

    EXPECT_THROW(Signature(QStringLiteral("M. Dupont")), EExceptionCreationImpossible);
    EXPECT_THROW(Signature(QStringLiteral("Adjoint"), OCE_Pre_Principal), EExceptionCreationImpossible);
    EXPECT_EQ(S().NombreArticles(), 3u);
}

// --- Sent SMS

TEST_F(MailsEtSMS, IdentifiantPasserelleUnique) {
    const uint32_t a = E().Creer(Message(QStringLiteral("kv-1"), GIM_Academie, 0));
    EXPECT_THROW(E().Creer(Message(QStringLiteral("kv-1"), GIM_Academie, 0)), EExceptionCreationImpossible);
    const uint32_t vide = E().Creer(Message(QString(), GIM_Academie, 0));
    // The empty identifier is a key like any other.
    EXPECT_THROW(E().Creer(Message(QString(), GIM_Academie, 0)), EExceptionCreationImpossible);
    EXPECT_EQ(E().ChercherParKvSMID(QStringLiteral("kv-1")), a);
    EXPECT_EQ(E().ChercherParKvSMID(QString()), vide);
    EXPECT_EQ(E().ChercherParKvSMID(QStringLiteral("kv-2")), 0u);
}

TEST_F(MailsEtSMS, ReferencesSelonLeGenre) {
    const uint32_t eleve = Brut<TypeEleve>("Eleve");
    const uint32_t responsable = Brut<TypeResponsable>("Responsable");
    const uint32_t modele = Brut<TypeSMSTypeCP>("SMSTypeCP");
    const struct {
        const char* Cas;
        TypeGenreIndividuMessage GenreDestinataire;
        uint32_t Destinataire;
        uint32_t Cible;
        uint32_t SMSType;
        bool Accepte;
    } cas[] = {
        {"guardian about a student", GIM_Responsable, responsable, eleve, modele, true},
        {"no one named", GIM_Responsable, 0, 0, 0, true},
        {"the student's number as a guardian", GIM_Responsable, responsable + 7, eleve, 0, false},
        {"missing student", GIM_Responsable, responsable, eleve + 7, 0, false},
        {"missing SMS model", GIM_Responsable, responsable, eleve, modele + 7, false},
        {"education authority: any number", GIM_Academie, 4242, eleve, 0, true},
    };
    int i = 0;
    for (const auto& c : cas) {
        TypeSMSEnvoyeCP m = Message(QString::number(++i), c.GenreDestinataire, c.Destinataire, GIM_Eleve, c.Cible);
        m.NumeroSMSType = c.SMSType;
        if (c.Accepte)
            EXPECT_NE(E().Creer(m), 0u) << c.Cas;
        else
            EXPECT_THROW(E().Creer(m), EExceptionReferencementInvalide) << c.Cas;
    }
}

TEST_F(MailsEtSMS, ListesParPersonneEtParModele) {
    const uint32_t eleve = Brut<TypeEleve>("Eleve");
    const uint32_t responsable = Brut<TypeResponsable>("Responsable");
    const uint32_t modele = Brut<TypeSMSTypeCP>("SMSTypeCP");
    TypeSMSEnvoyeCP m = Message(QStringLiteral("a"), GIM_Responsable, responsable, GIM_Eleve, eleve);
    m.NumeroSMSType = modele;
    const uint32_t a = E().Creer(m);
    const uint32_t b = E().Creer(Message(QStringLiteral("b"), GIM_Responsable, responsable));
    E().Creer(Message(QStringLiteral("c"), GIM_Eleve, eleve));

    TypeSMSEnvoyeCP lu;
    E().LireArticle(a, lu);
    EXPECT_EQ(lu._GenreCible, 2);
    EXPECT_EQ(lu._GenreDestinataire, 1);

    TCardinalDynArray n;
    E().ListerParDestinataire(responsable, GIM_Responsable, n);
    EXPECT_EQ(Vecteur(n), (V{a, b}));
    // The same number as another kind of person is someone else.
    E().ListerParDestinataire(responsable, GIM_Professeur, n);
    EXPECT_TRUE(n.empty());
    E().ListerParCible(eleve, GIM_Eleve, n);
    EXPECT_EQ(Vecteur(n), V{a});
    E().ListerParSMSType(modele, n);
    EXPECT_EQ(Vecteur(n), V{a});
    EXPECT_THROW(E().ListerParCible(eleve, TypeGenreIndividuMessage(9), n), ERangeError);
}

} // namespace
} // namespace vsm
