// The users base (groups, server profiles, users, assignments), the RudaVur
// accounts of a school base and the accessors of the users base.

#include "model/tables/I_DroitDeAMB.h"
#include "model/tables/I_GestionBaseUtilisateurs.h"
#include "model/tables/I_GestionUtilisateurConnecte.h"
#include "model/tables/TableCP_RudaVur.h"
#include "model/tables/TableUTI_AffectationsUtilisateurs.h"
#include "model/tables/Type_GenreAutorisation.h"
#include "model/tables/decl/TablesAmb.h"

#include "core/crypto/ChiffrementOrvandel.h"
#include "core/objects/ObjetInterfacable.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

TypeLoginChiffre Login(const QString& AClair, uint32_t AMode = NORM_IGNORECASE) {
    TypeLoginChiffre l;
    l.SetEnClair(AClair);
    l.FModeComparaison = AMode;
    return l;
}

// A users base as a server product builds one: its four tables, then their references.
class BaseUtilisateurs {
public:
    BaseUtilisateurs() : Affectations(&Groupes, &Profils, &Utilisateurs) {
        for (TXiClientServeur_* t :
             {static_cast<TXiClientServeur_*>(&Groupes), static_cast<TXiClientServeur_*>(&Profils),
              static_cast<TXiClientServeur_*>(&Utilisateurs), static_cast<TXiClientServeur_*>(&Affectations)})
            t->DeclarerReferences();
    }

    uint32_t Groupe(const QString& ANom, TypeGenreAutorisation AAutorisations) {
        TypeGroupeUtilisateurs g;
        g.Nom = ANom;
        g.Autorisations = AAutorisations;
        return Groupes.Creer(g);
    }
    uint32_t Utilisateur(const QString& ANom, const QString& ALogin = QString(),
                         const QString& AMotDePasse = QString()) {
        TypeUtilisateur u;
        u.Nom = ANom;
        u.LoginUtilisateur.SetEnClair(ALogin.isEmpty() ? ANom : ALogin);
        u.MotDePasse.SetEnClair(AMotDePasse);
        return Utilisateurs.Creer(u);
    }
    uint32_t Profil(const QString& ANom) {
        TypeProfilServeur p;
        p.Nom = ANom;
        return Profils.Creer(p);
    }
    void Affecter(uint32_t AUtilisateur, uint32_t AProfil, uint32_t AGroupe) {
        TypeAffectationUtilisateur a;
        a.NumeroUtilisateur = AUtilisateur;
        a.NumeroProfilServeur = AProfil;
        a.NumeroGroupe = AGroupe;
        Affectations.Creer(a);
    }

    TXiGroupeUtilisateurs Groupes;
    TXiProfilServeur Profils;
    TXiUtilisateur Utilisateurs;
    TAffectationsUtilisateurs Affectations;
};

TEST(LoginChiffre, ComparedUnderTheUnionOfBothModes) {
    struct Cas {
        const char16_t* Gauche;
        uint32_t ModeGauche;
        const char16_t* Droite;
        uint32_t ModeDroite;
        bool Egaux;
    };
    const Cas cas[] = {
        {u"Dupont", 0, u"DUPONT", 0, false}, {u"Dupont", 1, u"DUPONT", 0, true}, {u"Dupont", 0, u"DUPONT", 1, true},
        {u"Hélène", 1, u"Helene", 1, false}, {u"Hélène", 3, u"HELENE", 1, true}, {u"Hélène", 0, u"Hélène", 0, true},
    };
    for (const Cas& c : cas) {
        const TypeLoginChiffre g = Login(QString::fromUtf16(c.Gauche), c.ModeGauche);
        const TypeLoginChiffre d = Login(QString::fromUtf16(c.Droite), c.ModeDroite);
        EXPECT_EQ(g.MemeValeurQue(d), c.Egaux) << QString::fromUtf16(c.Gauche).toStdString() << c.ModeGauche << " / "
                                               << QString::fromUtf16(c.Droite).toStdString() << c.ModeDroite;
    }
    // Index order ignores case and accents whatever the values' own modes.
    const TypeLoginChiffre exact = Login(QStringLiteral("Hélène"), 0);
    const TypeLoginChiffre autre = Login(QStringLiteral("HELENE"), 0);
    EXPECT_EQ(ComparateurChampLogin(&exact, &autre), 0);
    const TypeLoginChiffre suivant = Login(QStringLiteral("helenf"), 0);
    EXPECT_EQ(ComparateurChampLogin(&exact, &suivant), -1);
}

TEST(LoginChiffre, TextFormKeepsValueAndMode) {
    const TypeLoginChiffre login = Login(QStringLiteral("  m.martin  "));
    EXPECT_EQ(login.GetEnClair(), QStringLiteral("m.martin"));
    TypeLoginChiffre relu;
    relu.SetEnHexa(login.GetEnHexa());
    EXPECT_EQ(relu.FValeurChiffree, login.FValeurChiffree);
    EXPECT_EQ(relu.FModeComparaison, NORM_IGNORECASE);
    EXPECT_THROW(relu.SetEnHexa(QStringLiteral("0100000")), EConvertError);
    EXPECT_THROW(TypeLoginChiffre().GetEnClair(), Exception);
    EXPECT_EQ(Login(QString()).GetEnClair(), QString());
}

TEST(Utilisateurs, LoginLookupIgnoresCaseButNotAccentsUnlessAsked) {
    BaseUtilisateurs b;
    const uint32_t helene = b.Utilisateur(QStringLiteral("A"), QStringLiteral("Hélène"));
    EXPECT_EQ(b.Utilisateurs.ChercherParLogin(Login(QStringLiteral("HÉLÈNE"))), helene);
    EXPECT_EQ(b.Utilisateurs.ChercherParLogin(Login(QStringLiteral("helene"))), 0u);
    EXPECT_EQ(b.Utilisateurs.ChercherParLogin(Login(QStringLiteral("helene"), 3)), helene);
    EXPECT_EQ(b.Utilisateurs.ChercherParLogin(Login(QStringLiteral("paul"), 3)), 0u);

    // Both spellings may exist: the one that passes the exact check is found,
    // even when it is not the first of the key.
    const uint32_t sansAccent = b.Utilisateur(QStringLiteral("B"), QStringLiteral("helene"));
    EXPECT_EQ(b.Utilisateurs.ChercherParLogin(Login(QStringLiteral("HELENE"))), sansAccent);
    EXPECT_EQ(b.Utilisateurs.ChercherParLogin(Login(QStringLiteral("hélène"))), helene);
}

TEST(Utilisateurs, DisplayText) {
    BaseUtilisateurs b;
    auto Creer = [&](const QString& ACivilite, const QString& ANom, const QString& APrenom) {
        TypeUtilisateur u;
        u.Civilite = ACivilite;
        u.Nom = ANom;
        u.Prenom = APrenom;
        u.LoginUtilisateur.SetEnClair(QStringLiteral("j.dupont"));
        return b.Utilisateurs.Creer(u);
    };
    EXPECT_EQ(b.Utilisateurs.LibelleUtilisateur(Creer(QStringLiteral("M."), QStringLiteral("DUPONT"), QString())),
              QStringLiteral("M. DUPONT"));
    EXPECT_EQ(b.Utilisateurs.LibelleUtilisateur(Creer(QString(), QStringLiteral("DUPONT"), QStringLiteral("Jean"))),
              QStringLiteral("DUPONT Jean"));
    EXPECT_EQ(b.Utilisateurs.LibelleUtilisateur(Creer(QStringLiteral("M."), QString(), QStringLiteral("Jean"))),
              QStringLiteral("j.dupont"));
    EXPECT_EQ(b.Utilisateurs.LibelleUtilisateur(99), QString());
}

TEST(Utilisateurs, PasswordsOtherThanTheSuperUsers) {
    BaseUtilisateurs b;
    const uint32_t su = b.Utilisateur(QStringLiteral("ADMIN"), QString(), QStringLiteral("secret"));
    b.Utilisateurs.SetNumeroSuperUtilisateur(su);
    b.Utilisateur(QStringLiteral("SANS"));
    EXPECT_FALSE(b.Utilisateurs.AuMoinsUnMotDePasse());

    TypeUtilisateur abime;
    abime.Nom = QStringLiteral("ABIME");
    abime.LoginUtilisateur.SetEnClair(QStringLiteral("abime"));
    abime.MotDePasse.FValeurChiffree = QByteArray(20, 'x');
    const uint32_t n = b.Utilisateurs.Creer(abime);
    EXPECT_TRUE(b.Utilisateurs.AuMoinsUnMotDePasse()) << "an unreadable password still asks for a login";
    b.Utilisateurs.Supprimer(n);
    b.Utilisateur(QStringLiteral("AVEC"), QString(), QStringLiteral("mdp"));
    EXPECT_TRUE(b.Utilisateurs.AuMoinsUnMotDePasse());
}

TEST(Utilisateurs, Groups) {
    BaseUtilisateurs b;
    const uint32_t admin = b.Groupe(QStringLiteral("Administrateurs"), GA_Admin);
    const uint32_t profs = b.Groupe(QStringLiteral("Professeurs"), GA_Modif);
    EXPECT_TRUE(b.Groupes.EstGroupeAdministrateurs(admin));
    EXPECT_FALSE(b.Groupes.EstGroupeAdministrateurs(profs));
    EXPECT_THROW(b.Groupes.EstGroupeAdministrateurs(42), EExceptionArticleInexistant);
    EXPECT_EQ(b.Groupes.ChercherParNom(QStringLiteral("PROFESSEURS")), profs);
    EXPECT_EQ(b.Groupes.ChercherParNom(QStringLiteral("Inconnus")), 0u);
}

TEST(Utilisateurs, RightsFollowTheGroupOfTheProfile) {
    BaseUtilisateurs b;
    const uint32_t admin = b.Groupe(QStringLiteral("Administrateurs"), GA_Admin);
    const uint32_t modif = b.Groupe(QStringLiteral("Secrétariat"), GA_Modif);
    const uint32_t consult = b.Groupe(QStringLiteral("Lecture"), GA_ModifRestreinte);
    b.Groupes.SetNumeroGroupeAdministrateurs(admin);
    const uint32_t p1 = b.Profil(QStringLiteral("Serveur 1"));
    const uint32_t p2 = b.Profil(QStringLiteral("Serveur 2"));
    const uint32_t su = b.Utilisateur(QStringLiteral("SUPERVISEUR"));
    const uint32_t invite = b.Utilisateur(QStringLiteral("INVITE"));
    const uint32_t paul = b.Utilisateur(QStringLiteral("PAUL"));
    const uint32_t anne = b.Utilisateur(QStringLiteral("ANNE"));
    b.Utilisateurs.SetNumeroSuperUtilisateur(su);
    b.Utilisateurs.SetNumeroInvite(invite);
    b.Affecter(paul, p1, modif);
    b.Affecter(paul, p2, consult);
    b.Affecter(anne, p1, admin);
    b.Affecter(invite, p1, admin);
    EXPECT_THROW(b.Affecter(paul, p1, admin), EExceptionCreationImpossible) << "one group per user and profile";
    EXPECT_THROW(b.Affecter(paul, 9, admin), EExceptionReferencementInvalide);

    struct Cas {
        uint32_t Utilisateur;
        uint32_t Profil;
        uint32_t Groupe;
        TypeGenreAutorisation Autorisations;
        bool Administrateur;
    };
    const Cas cas[] = {
        {su, p2, admin, GA_Admin, true},    {invite, p1, admin, GA_Admin, false},
        {paul, p1, modif, GA_Modif, false}, {paul, p2, consult, GA_ModifRestreinte, false},
        {anne, p1, admin, GA_Admin, true},  {anne, p2, 0, GA_Consult, false},
        {99, p1, 0, GA_Consult, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(b.Affectations.GroupeDeUtilisateur(c.Utilisateur, c.Profil), c.Groupe)
            << c.Utilisateur << "/" << c.Profil;
        EXPECT_EQ(b.Affectations.AutorisationsDeUtilisateur(c.Utilisateur, c.Profil), c.Autorisations)
            << c.Utilisateur << "/" << c.Profil;
        EXPECT_EQ(b.Affectations.EstAdministrateur(c.Utilisateur, c.Profil), c.Administrateur)
            << c.Utilisateur << "/" << c.Profil;
    }
    EXPECT_NE(b.Affectations.ChercherAffectation(paul, p2), 0u);
    EXPECT_EQ(b.Affectations.ChercherAffectation(anne, p2), 0u);

    TypeGroupeUtilisateurs g;
    EXPECT_EQ(b.Affectations.LireGroupeDeUtilisateur(paul, p1, g), modif);
    EXPECT_EQ(g.Nom, QStringLiteral("Secrétariat"));
    EXPECT_EQ(b.Affectations.LireGroupeDeUtilisateur(anne, p2, g), 0u);
    EXPECT_TRUE(g.Nom.isEmpty());

    // Without an administrators' group the super-user reads as consultation.
    b.Groupes.SetNumeroGroupeAdministrateurs(0);
    EXPECT_EQ(b.Affectations.AutorisationsDeUtilisateur(su, p1), GA_Consult);
    EXPECT_TRUE(b.Affectations.EstAdministrateur(su, p1));
}

TEST(Utilisateurs, UnnamedBuiltInsNameNobody) {
    BaseUtilisateurs b;
    const uint32_t admin = b.Groupe(QStringLiteral("Administrateurs"), GA_Admin);
    b.Groupes.SetNumeroGroupeAdministrateurs(admin);
    // No super-user named yet: user 0 is not taken for it.
    EXPECT_EQ(b.Affectations.GroupeDeUtilisateur(0, 1), 0u);
    EXPECT_FALSE(b.Affectations.EstAdministrateur(0, 1));
}

TEST(Utilisateurs, DetailedRightsAsBytes) {
    TypeEnsembleDroits droits;
    for (uint8_t d : {uint8_t(0), uint8_t(9), uint8_t(255)})
        droits.Inclure(d);
    TBytes tableau{1, 2, 3};
    EnsembleDroitsVersTableau(droits, tableau);
    ASSERT_EQ(tableau.size(), 32u);
    EXPECT_EQ(tableau[0], 0x01);
    EXPECT_EQ(tableau[1], 0x02);
    EXPECT_EQ(tableau[31], 0x80);
    EXPECT_EQ(TableauVersEnsembleDroits(tableau), droits);

    // A short array (damaged) gives its bytes and no right beyond them.
    const TypeEnsembleDroits court = TableauVersEnsembleDroits(TBytes{0xFF});
    EXPECT_TRUE(court.Contient(7));
    EXPECT_FALSE(court.Contient(8));
    EXPECT_EQ(TableauVersEnsembleDroits(TBytes{}), TypeEnsembleDroits());
}

TEST(RudaVur, LookupsAndNewAccounts) {
    essai::TBaseDeclaree base(TablesAmb());
    TXiRudaVur& t = base.Xi<TXiRudaVur>("RudaVur");
    TypeRudaVur compte;
    t.InitialiserArticle(compte);
    EXPECT_TRUE(compte.Synchronise);
    compte.Email = QStringLiteral("eleve@rudavur.fr");
    compte.MotDePasse.SetEnClair(QStringLiteral("azerty"));
    compte.Etat = ELE_Normal;
    const uint32_t n = t.Creer(compte);

    EXPECT_EQ(t.EmailDeNumero(n), QStringLiteral("eleve@rudavur.fr"));
    EXPECT_EQ(t.MotDePasseDeNumero(n).GetEnClair(), QStringLiteral("azerty"));
    EXPECT_EQ(t.EtatDeNumero(n), ELE_Normal);
    EXPECT_EQ(t.EmailDeNumero(n + 1), QString());
    EXPECT_TRUE(t.MotDePasseDeNumero(n + 1).FValeurChiffree.isEmpty());
    EXPECT_EQ(t.EtatDeNumero(0), ELE_DemandeCreation);

    EXPECT_EQ(LibellesEtatRudaVur(ELE_DemandeCreation), QStringLiteral("RudaVur non activé"));
    EXPECT_EQ(LibellesEtatRudaVur(ELE_EchecCreation), QStringLiteral("Erreur d'activation de RudaVur"));
    EXPECT_EQ(LibellesEtatRudaVur(ELE_Normal), QStringLiteral("RudaVur actif"));
    EXPECT_EQ(LibellesEtatRudaVur(ELE_Fantome), QString());
}

TEST(RudaVur, UsersBaseTablesStayOutOfTheSchoolBase) {
    essai::TBaseDeclaree base(TablesAmb());
    EXPECT_NE(base.Table("RudaVur"), nullptr);
    for (const char* nom : {"GroupeUtilisateurs", "ProfilServeur", "Utilisateur", "AffectationsUtilisateurs"})
        EXPECT_EQ(base.Table(nom), nullptr) << nom;
}

class TBaseUtilisateursEnregistree : public TObjetInterfacable, public IGestionBaseUtilisateursTables {
    VSM_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateursTables)
public:
    TXiGroupeUtilisateurs* GetTableGroupesUtilisateurs() override { return &FBase.Groupes; }
    TXiUtilisateur* GetTableUtilisateurs() override { return &FBase.Utilisateurs; }
    TXiProfilServeur* GetTableProfilsServeur() override { throw Exception(QStringLiteral("profils indisponibles")); }
    TAffectationsUtilisateurs* GetAffectationsUtilisateurs() override { throw std::runtime_error("panne"); }

    BaseUtilisateurs FBase;
};

TEST(AccesBaseUtilisateurs, NothingIsRegisteredInThisEdition) {
    EXPECT_EQ(I_GestionBaseUtilisateurs::GetGestionBaseUtilisateurs(), nullptr);
    EXPECT_EQ(I_GestionBaseUtilisateurs::GetTableGroupesUtilisateurs(), nullptr);
    EXPECT_EQ(I_GestionBaseUtilisateurs::GetTableUtilisateurs(), nullptr);
    EXPECT_EQ(I_GestionBaseUtilisateurs::GetTableProfilsServeur(), nullptr);
    EXPECT_EQ(I_GestionBaseUtilisateurs::GetAffectationsUtilisateurs(), nullptr);
    EXPECT_EQ(I_GestionUtilisateurConnecte::GetGestionUtilisateurConnecte(), nullptr);
    IPtr<IGestionUtilisateurConnecte> gestion;
    EXPECT_FALSE(I_GestionUtilisateurConnecte::EssayerGestionUtilisateurConnecte(gestion));
    EXPECT_EQ(gestion, nullptr);
    EXPECT_EQ(I_DroitDeAMB::GetDroitDeAMB(), nullptr);
}

TEST(AccesBaseUtilisateurs, ARegisteredBaseGivesItsTablesAndItsFailuresGiveNull) {
    auto* base = Creer<TBaseUtilisateursEnregistree>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateursTables::IID, base->Interface());
    EXPECT_EQ(I_GestionBaseUtilisateurs::GetTableUtilisateurs(), &base->FBase.Utilisateurs);
    EXPECT_EQ(I_GestionBaseUtilisateurs::GetTableGroupesUtilisateurs(), &base->FBase.Groupes);
    EXPECT_EQ(I_GestionBaseUtilisateurs::GetTableProfilsServeur(), nullptr);
    EXPECT_EQ(I_GestionBaseUtilisateurs::GetAffectationsUtilisateurs(), nullptr);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateursTables::IID);
}

} // namespace
} // namespace vsm
