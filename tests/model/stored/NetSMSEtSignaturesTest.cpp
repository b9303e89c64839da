// The stored forms of the SMS templates, the sent SMS and the signatures: the
// layout of each file and the fixed widths of the oldest ones, the templates
// of older files (origin, category, addressee kind, visibility), the renaming
// of user templates whose labels the built-in ones took, the built-in
// templates and signatures, and the translation of the persons of a sent SMS
// by their kind.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_SMSEnvoye.h"
#include "model/stored/NetTableAmb_SMSType.h"
#include "model/stored/NetTableAmb_Signature.h"
#include "model/tables/TableAmb_Responsable.h"
#include "model/tables/TableAmb_SMSType.h"
#include "model/tables/TableCP_SMSEnvoye.h"
#include "model/tables/TableCP_Signature.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

constexpr uint32_t Options(std::initializer_list<TypeOptionVisibiliteMessage> AOptions) {
    uint32_t r = 0;
    for (TypeOptionVisibiliteMessage o : AOptions)
        r |= OptionVisibiliteMessage(o);
    return r;
}

class NetSMSEtSignatures : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiSMSTypeCP& Types() { return FBase.Xi<TXiSMSTypeCP>(); }
    TXiSMSEnvoyeCP& Envoyes() { return FBase.Xi<TXiSMSEnvoyeCP>(); }
    TXiSignatureCP& Signatures() { return FBase.Xi<TXiSignatureCP>(); }

    uint32_t TypeSMS(const QString& ALibelle, TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie) {
        TypeSMSTypeCP t;
        Types().InitialiserArticle(t);
        t.Libelle = ALibelle;
        t._GenreDestinataire = int32_t(AGenre);
        t._Categorie = int32_t(ACategorie);
        return Types().Creer(t);
    }
    uint32_t NumeroParLibelle(const QString& ALibelle) {
        for (uint32_t n : Types().EnumererNumeros())
            if (Types().Contenu(n)->Libelle == ALibelle)
                return n;
        return 0;
    }
    uint32_t Signature(const QString& ALibelle) {
        TypeSignatureCP s;
        Signatures().InitialiserArticle(s);
        s.Libelle = ALibelle;
        return Signatures().Creer(s);
    }
    QStringList LibellesSignatures() {
        QStringList l;
        for (uint32_t n : Signatures().EnumererNumeros())
            l << Signatures().Contenu(n)->Libelle;
        l.sort();
        return l;
    }
};

TEST_F(NetSMSEtSignatures, TheLayoutOfEachFile) {
    VerifierDispositions({{POV_KORVANE, {11}, u"SMSTYPE", "TNetSMSTypeCPKORAvant12_0_0"},
                          {POV_TEV, {11}, u"SMSTYPE", "TNetSMSTypeCPAmbAvant20_0_0"},
                          {POV_KORVANE, {19, 9}, u"SMSTYPE", "TNetSMSTypeCPAmbAvant20_0_0"},
                          {POV_KORVANE, {20}, u"SMSTYPE", "TNetSMSTypeCPAmbAvant23_0_0"},
                          {POV_AMBERON, {22, 0, 0, 0}, u"SMSTYPE", "TNetSMSTypeCPAmbAvant23_0_0"},
                          {POV_AMBERON, {20}, u"SMSTYPE", ""},
                          {POV_AMBERON, {19}, u"SMSTYPE", ""},
                          {POV_KORVANE, {23}, u"SMSTYPE", "TNetSMSTypeCP"},
                          {POV_KORVANE, {11}, u"SMSENVOYE", "TNetSMSEnvoyeCPKORAvant12_0_0"},
                          {POV_KORVANE, {15}, u"SMSENVOYE", "TNetSMSEnvoyeCPKORAvant20_0_0"},
                          {POV_TEV, {15}, u"SMSENVOYE", "TNetSMSEnvoyeCPTEVAvant20_0_0"},
                          {POV_SN, {15}, u"SMSENVOYE", "TNetSMSEnvoyeCP"},
                          {POV_AMBERON, {20, 0, 0, 0}, u"SMSENVOYE", "TNetSMSEnvoyeCP"},
                          {POV_KORVANE, {21}, u"SIGNATURE", ""},
                          {POV_SN, {22}, u"SIGNATURE", ""},
                          {POV_SN, {22, 0, 0, 0}, u"SIGNATURE", "TNetSignatureCP"}});
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SMSTYPE"), TypeNetSMSTypeCPKORAvant12_0_0()), 370);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SMSENVOYE"), TypeNetSMSEnvoyeCPKORAvant12_0_0()), 725);
}

TEST_F(NetSMSEtSignatures, ShortStringsOfTheSMSKeepTheirWidth) {
    const QString texte(161, QLatin1Char('x'));
    const TypeChaineCourte160 c = texte;
    EXPECT_EQ(c.Texte(), texte.left(160));
    EXPECT_EQ(sizeof(TypeChaineCourte160), 322u);
    EXPECT_EQ(sizeof(TypeChaineCourte46), 94u);
    EXPECT_TRUE(TypeChaineCourte46(QStringLiteral("abc")) == TypeChaineCourte46(QStringLiteral("abc")));
}

TEST_F(NetSMSEtSignatures, OldestTemplatesRebuildOriginCategoryAddresseeAndVisibility) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetSMSTypeKORAvant12_0_0>(u"SMSTYPE");
    ASSERT_NE(net, nullptr);
    constexpr uint32_t Large = Options({OVM_Administrateur, OVM_Eleves, OVM_HTTP, OVM_VS});
    constexpr uint32_t Etroit = Options({OVM_Eleves, OVM_VS});
    struct Cas {
        const char16_t* Libelle;
        uint8_t Destinataire, GenreInfo;
        TypeOrigineCreationSMSType Origine;
        TypeCategorieMessage Categorie;
        TypeGenreIndividuMessage Genre;
        uint32_t Visibilite;
    };
    const Cas cas[] = {
        {u"SMS absence", DESTINATAIRE_Responsable, SMS_Info_Diverse, OCSMST_Pre_RespAbsenceEleve, CM_Absence,
         GIM_Responsable, Large},
        {u"SMS Retenue", DESTINATAIRE_Eleve, SMS_Info_Diverse, OCSMST_Pre_RespRetenueEleve, CM_Retenue, GIM_Eleve,
         Large},
        {u"SMS absence internat", DESTINATAIRE_Personnel, SMS_Info_Eleve, OCSMST_Pre_RespAbsenceInternatEleve,
         CM_AbsenceInternat, GIM_Personnel, Etroit},
        // Introduced later: a user template here; the old kind decides.
        {u"SMS retard cours", DESTINATAIRE_Professeur, SMS_Info_Retard, OCSMST_Utilisateur, CM_Retard, GIM_Professeur,
         Etroit},
        // The labels are compared case included.
        {u"sms retard", DESTINATAIRE_Responsable, SMS_Info_Absence, OCSMST_Utilisateur, CM_Absence, GIM_Responsable,
         Large},
        {u"Rappel", 9, 9, OCSMST_Utilisateur, CM_Divers, GIM_Professeur, Etroit},
        {u"Info", DESTINATAIRE_Eleve, SMS_Info_Eleve, OCSMST_Utilisateur, CM_Absence, GIM_Eleve, Large},
    };
    for (const Cas& c : cas) {
        TypeNetSMSTypeCPKORAvant12_0_0 s;
        s.Ident = 40;
        s.Libelle = QString::fromUtf16(c.Libelle);
        s.Texte = QStringLiteral("Bonjour");
        s.Destinataire = c.Destinataire;
        s.GenreInfo = c.GenreInfo;
        TypeSMSTypeCP d;
        Types().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        const std::string quoi = QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_FALSE(e) << quoi;
        EXPECT_EQ(d.Ident, 40u) << quoi;
        EXPECT_EQ(d.Libelle, QString::fromUtf16(c.Libelle)) << quoi;
        EXPECT_EQ(d.Texte, QStringLiteral("Bonjour")) << quoi;
        EXPECT_EQ(d._OrigineCreation, int32_t(c.Origine)) << quoi;
        EXPECT_EQ(d._Categorie, int32_t(c.Categorie)) << quoi;
        EXPECT_EQ(d._GenreDestinataire, int32_t(c.Genre)) << quoi;
        EXPECT_EQ(d._OptionsVisibilite, c.Visibilite) << quoi;
        EXPECT_FALSE(d.ProposeParDefaut) << quoi;
        EXPECT_EQ(d.ProduitsUtilisateurs, ProduitMessage(POV_KORVANE)) << quoi;
    }
}

TEST_F(NetSMSEtSignatures, FilesBefore20TranslateTheKindAndTheTimetablesVisibility) {
    struct Cas {
        uint8_t Produit;
        int32_t Genre;
        int32_t Visibilite;
        TypeGenreIndividuMessage GenreLu;
        uint32_t VisibiliteLue;
    };
    const Cas cas[] = {{POV_TEV, 4, 45, GIM_Personnel, Options({OVM_Eleves, OVM_VS})},
                       {POV_TEV, 5, 53, GIM_MaitreDeStage, Options({OVM_Administrateur, OVM_HTTP, OVM_VS})},
                       {POV_TEV, 7, 99, GIM_RespEntreprise, 0},
                       // Only the low seven bits of the kind count.
                       {POV_TEV, 0x186, 0, GIM_IPR, 0},
                       {POV_TEV, 8, 4, GIM_Professeur, Options({OVM_Client})},
                       {POV_KORVANE, 2, 45, GIM_Eleve, 45},
                       {POV_SN, 3, 36, GIM_Personnel, 36}};
    for (const Cas& c : cas) {
        Reinitialiser();
        Instancier(c.Produit, V({19}));
        auto* net = Net<TNetSMSTypeAmbAvant20_0_0>(u"SMSTYPE");
        ASSERT_NE(net, nullptr) << int(c.Produit);
        TypeNetSMSTypeCPAmbAvant20_0_0 s;
        s.Ident = 3;
        s._OrigineCreation = OCSMST_Pre_RespTIGEleve;
        s._GenreDestinataire = c.Genre;
        s._Categorie = CM_TIG;
        s.Libelle = QStringLiteral("TIG");
        s._OptionsVisibilite = c.Visibilite;
        TypeSMSTypeCP d;
        Types().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(d._GenreDestinataire, int32_t(c.GenreLu)) << c.Genre;
        EXPECT_EQ(d._OptionsVisibilite, c.VisibiliteLue) << int(c.Produit) << " " << c.Visibilite;
        EXPECT_EQ(d._OrigineCreation, int32_t(OCSMST_Pre_RespTIGEleve));
        EXPECT_EQ(d._Categorie, int32_t(CM_TIG));
    }
}

TEST_F(NetSMSEtSignatures, UserTemplatesOfFilesBefore23WithABuiltInLabelAreRenamed) {
    Instancier(POV_KORVANE, V({22}));
    auto* net = Net<TNetSMSTypeAmbAvant23_0_0>(u"SMSTYPE");
    ASSERT_NE(net, nullptr);
    ASSERT_NE(net->ActionRenommage(), nullptr);
    struct Cas {
        const char16_t* Libelle;
        const char16_t* Lu;
    };
    const Cas cas[] = {{u"sms tig", u"sms tig (2)"},
                       {u"SMS Exlusion", u"SMS Exlusion (2)"},
                       {u"SMS absence", u"SMS absence"},
                       {u"SMS TIG ", u"SMS TIG "},
                       {u"SMS RETENUE", u"SMS RETENUE (2)"}};
    int32_t rang = 0;
    for (const Cas& c : cas) {
        TActionRennomageLibelleIdemInitiaux& action = *net->ActionRenommage();
        action.Init();
        TypeNetSMSTypeCPAmbAvant23_0_0 s;
        s.Ident = 100 + ++rang;
        s._GenreDestinataire = GIM_Responsable;
        s._Categorie = rang;
        s.Libelle = QString::fromUtf16(c.Libelle);
        TypeSMSTypeCP lu;
        Types().InitialiserArticle(lu);
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_TRUE(action.Actif());
        const uint32_t numero = Types().AjouterArticle(&lu);
        action.DoExecuter(numero, e);
        EXPECT_FALSE(e);
        EXPECT_EQ(Types().Contenu(numero)->Libelle, QString::fromUtf16(c.Lu));
    }

    // The layout of files before 20 arms nothing.
    Instancier(POV_KORVANE, V({19}));
    auto* avant20 = Net<TNetSMSTypeAmbAvant20_0_0>(u"SMSTYPE");
    ASSERT_NE(avant20, nullptr);
    EXPECT_EQ(avant20->NombreActionsPostLecture(), 0);
}

TEST_F(NetSMSEtSignatures, TheBuiltInTemplatesAreFoundOrMade) {
    const uint32_t tig = TypeSMS(QStringLiteral("SMS TIG"), GIM_Responsable, CM_TIG);
    const uint32_t autre = TypeSMS(QStringLiteral("SMS Retenue"), GIM_Eleve, CM_Divers);
    IPtr<IGestionnaireArticlesInitiaux> g(Creer<TGestionnaireArticlesInitiauxSMSType>(&FBase));

    // Without creation: nothing made; the template of the same kind,
    // category and label is kept from change with its own origin.
    g->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Types().NombreArticles(), 2u);
    EXPECT_TRUE(Types().EstProtege(tig));
    EXPECT_FALSE(Types().EstProtege(autre));
    EXPECT_EQ(Types().Contenu(tig)->_OrigineCreation, int32_t(OCSMST_Utilisateur));

    g->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Types().NombreArticles(), 11u);
    g->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Types().NombreArticles(), 11u);
    const uint32_t retenue = Types().ChercherParGenreEtLibelle([&] {
        TypeSMSTypeCP cle;
        Types().InitialiserArticle(cle);
        cle._GenreDestinataire = GIM_Responsable;
        cle.Libelle = QStringLiteral("SMS Retenue");
        return cle;
    }());
    ASSERT_NE(retenue, 0u);
    const TypeSMSTypeCP& r = *Types().Contenu(retenue);
    EXPECT_EQ(r._OrigineCreation, int32_t(OCSMST_Pre_RespRetenueEleve));
    EXPECT_EQ(r._Categorie, int32_t(CM_Retenue));
    EXPECT_EQ(r.Texte, QStringLiteral("«Prénom de l'élève» sera en retenue «Horaires retenue». Motif : «Motif "
                                      "retenue». Demandeur : «Demandeur retenue»."));
    EXPECT_EQ(r.ProduitsUtilisateurs, ProduitMessage(POV_KORVANE));
    EXPECT_EQ(r._OptionsVisibilite, Options({OVM_Eleves, OVM_VS}));
    EXPECT_TRUE(Types().EstProtege(retenue));
    EXPECT_NE(NumeroParLibelle(QStringLiteral("SMS Exlusion")), 0u);

    // "Bonne rentrée" only in a table that was empty.
    g->CreerArticlesInitiaux(2);
    EXPECT_EQ(NumeroParLibelle(QStringLiteral("Bonne rentrée")), 0u);
    Types().Vider();
    g->CreerArticlesInitiaux(0);
    const uint32_t rentree = NumeroParLibelle(QStringLiteral("Bonne rentrée"));
    ASSERT_NE(rentree, 0u);
    const TypeSMSTypeCP& b = *Types().Contenu(rentree);
    EXPECT_EQ(b._OrigineCreation, int32_t(OCSMST_Expl_ProfBonneRentree));
    EXPECT_EQ(b._GenreDestinataire, int32_t(GIM_Professeur));
    EXPECT_EQ(b._Categorie, int32_t(CM_Divers));
    EXPECT_EQ(b.Texte, QStringLiteral("«CivNomProf.»\r\nJe vous souhaite une bonne rentrée !"));
    EXPECT_EQ(b.ProduitsUtilisateurs, ProduitMessage(POV_TEV));
    EXPECT_EQ(b._OptionsVisibilite, Options({OVM_VS}));
    EXPECT_FALSE(Types().EstProtege(rentree));
}

TEST_F(NetSMSEtSignatures, TheOldestSentSMSAboutAStudentGoesToTheGuardians) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetSMSEnvoyeKORAvant12_0_0>(u"SMSENVOYE");
    ASSERT_NE(net, nullptr);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Durand"));
    const uint32_t modele = TypeSMS(QStringLiteral("Retard"), GIM_Responsable, CM_Retard);
    struct Cas {
        uint8_t Genre;
        uint32_t Ident;
        TypeGenreIndividuMessage Destinataire, Cible;
        uint32_t NumeroDestinataire, NumeroCible;
        bool Erreur;
    };
    const Cas cas[] = {
        {SMS_Eleve, Ident<TXiEleve>(eleve), GIM_Responsable, GIM_Eleve, 0, eleve, false},
        {SMS_Professeur, Ident<TXiProfesseur>(professeur), GIM_Professeur, GIM_Professeur, professeur, professeur,
         false},
        // The high bit of the kind is ignored for the kinds, not for the translation.
        {uint8_t(0x80 | SMS_Eleve), Ident<TXiEleve>(eleve), GIM_Responsable, GIM_Eleve, 0, eleve, true},
        {7, 5, GIM_Professeur, GIM_Professeur, 0, 0, true},
    };
    for (const Cas& c : cas) {
        TypeNetSMSEnvoyeCPKORAvant12_0_0 s;
        s.Ident = 9;
        s.KvSMID = QStringLiteral("ID-1");
        s.DateEnvoi = 45000;
        s.GenreRessource = c.Genre;
        s.IdentRessource = c.Ident;
        s.IdentSMSType = Ident<TXiSMSTypeCP>(modele);
        s.Texte = QStringLiteral("Votre enfant");
        s.Destinataire = QStringLiteral("M. Martin");
        s.TelDestinataire = QStringLiteral("0601020304");
        s.CodeStatut = 2;
        s.Erreur = QStringLiteral("aucune");
        s.Cout = 0.5;
        TypeSMSEnvoyeCP d;
        Envoyes().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(bool(e), c.Erreur) << int(c.Genre);
        if (c.Genre == 7) {
            EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Genre destinataire inexistant")});
        }
        EXPECT_EQ(d._GenreDestinataire, int32_t(c.Destinataire)) << int(c.Genre);
        EXPECT_EQ(d._GenreCible, int32_t(c.Cible)) << int(c.Genre);
        EXPECT_EQ(d.NumeroDestinataire, c.NumeroDestinataire) << int(c.Genre);
        EXPECT_EQ(d.NumeroCible, c.NumeroCible) << int(c.Genre);
        EXPECT_EQ(d.NomDestinataire, QStringLiteral("M. Martin"));
        EXPECT_EQ(d.TelDestinataire, QStringLiteral("0601020304"));
        EXPECT_EQ(d.KvSMID, QStringLiteral("ID-1"));
        EXPECT_EQ(d.NumeroSMSType, modele);
        EXPECT_EQ(d.LibelleSMSType, QStringLiteral("Retard"));
        EXPECT_EQ(d.Texte, QStringLiteral("Votre enfant"));
        EXPECT_EQ(d.Erreur, QStringLiteral("aucune"));
        EXPECT_EQ(d.CodeStatut, 2);
        EXPECT_EQ(d.Cout, 0.5);
        EXPECT_EQ(d.ProduitEnvoyeur, POV_KORVANE);
        EXPECT_TRUE(d.EstExtrait);
    }

    // A guardian that is not found: the name of the addressee stands for the
    // person concerned.
    TypeNetSMSEnvoyeCPKORAvant12_0_0 s;
    s.Ident = 10;
    s.GenreRessource = SMS_Responsable;
    s.IdentRessource = 777;
    s.Destinataire = QStringLiteral("Mme Petit");
    TypeSMSEnvoyeCP d;
    Envoyes().InitialiserArticle(d);
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_TRUE(e);
    EXPECT_EQ(d.NomCible, QStringLiteral("Mme Petit"));
    EXPECT_EQ(d.LibelleSMSType, QString());
}

TEST_F(NetSMSEtSignatures, SentSMSOfFilesBefore20TranslateTheirFormerKinds) {
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Durand"));
    struct Cas {
        uint8_t Produit;
        int32_t GenreCible;
        uint32_t NumeroCible;
        TypeGenreIndividuMessage GenreLu;
        bool Erreur;
    };
    const Cas cas[] = {{POV_KORVANE, 3, 0, GIM_Personnel, true},
                       {POV_TEV, 3, 0, GIM_Personnel, false},
                       {POV_TEV, 4, professeur, GIM_Personnel, false},
                       {POV_TEV, 5, 0, GIM_MaitreDeStage, true},
                       {POV_KORVANE, 0, professeur, GIM_Professeur, false},
                       {POV_KORVANE, 9, 0, GIM_Professeur, true}};
    Convertisseurs().AjouterTranslateurCardinal(QStringLiteral("AutreParticipantConseilTEVAvantAmberon"));
    Convertisseurs().AjouterTranslation(QStringLiteral("AutreParticipantConseilTEVAvantAmberon"), 55, professeur);
    for (const Cas& c : cas) {
        Reinitialiser();
        Instancier(c.Produit, V({15}));
        TNetXi* net = Net(u"SMSENVOYE");
        ASSERT_NE(net, nullptr);
        auto s = std::make_unique<TypeNetSMSEnvoyeCPKORAvant20_0_0>();
        TypeNetSMSEnvoyeCPTEVAvant20_0_0 t;
        const uint32_t ident = c.GenreCible == 0 ? Ident<TXiProfesseur>(professeur) : 55;
        s->_GenreCible = t._GenreCible = c.GenreCible;
        s->IdentCible = t.IdentCible = ident;
        s->_GenreDestinataire = t._GenreDestinataire = 0;
        s->IdentDestinataire = t.IdentDestinataire = Ident<TXiProfesseur>(professeur);
        t.ProduitEnvoyeur = 0x102;
        s->ProduitEnvoyeur = POV_KORVANE;
        TypeSMSEnvoyeCP d;
        Envoyes().InitialiserArticle(d);
        IPtr<IErreur> e;
        if (c.Produit == POV_TEV)
            net->ConvertirDepuisStockage(&t, &d, e, false);
        else
            net->ConvertirDepuisStockage(s.get(), &d, e, false);
        EXPECT_EQ(bool(e), c.Erreur) << int(c.Produit) << " " << c.GenreCible;
        if (c.Erreur) {
            EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Genre destinataire inexistant")});
        }
        EXPECT_EQ(d.NumeroCible, c.NumeroCible) << int(c.Produit) << " " << c.GenreCible;
        EXPECT_EQ(d._GenreCible, int32_t(c.GenreLu));
        EXPECT_EQ(d.NumeroDestinataire, professeur);
        EXPECT_EQ(d.ProduitEnvoyeur, c.Produit == POV_TEV ? POV_TEV : POV_KORVANE);
    }
}

TEST_F(NetSMSEtSignatures, TheCurrentSentSMSTranslatesThePersonsOfKindsWithATable) {
    Instancier(POV_KORVANE, V({23}));
    auto* net = Net<TNetSMSEnvoye>(u"SMSENVOYE");
    ASSERT_NE(net, nullptr);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    const uint32_t modele = TypeSMS(QStringLiteral("Retard"), GIM_Responsable, CM_Retard);
    TypeSMSEnvoyeCP m;
    Envoyes().InitialiserArticle(m);
    m.Ident = 4;
    m._GenreCible = GIM_Eleve;
    m.NumeroCible = eleve;
    m._GenreDestinataire = GIM_Academie;
    m.NumeroDestinataire = 12; // no table: neither written nor read
    m.NumeroSMSType = modele;
    m.Texte = QStringLiteral("Texte");
    m.ProduitEnvoyeur = POV_TEV;
    TypeNetSMSEnvoyeCP s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(m, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.IdentCible, Ident<TXiEleve>(eleve));
    EXPECT_EQ(s.IdentDestinataire, 0u);
    EXPECT_EQ(s.IdentSMSType, Ident<TXiSMSTypeCP>(modele));

    TypeSMSEnvoyeCP d;
    Envoyes().InitialiserArticle(d);
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.NumeroCible, eleve);
    EXPECT_EQ(d.NumeroDestinataire, 0u);
    EXPECT_EQ(d.NumeroSMSType, modele);
    EXPECT_EQ(d.Texte, QStringLiteral("Texte"));
    EXPECT_EQ(d.ProduitEnvoyeur, POV_TEV);

    // A person of a kind with a table that is not there: an error.
    s.IdentCible = 999;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_TRUE(e);
    EXPECT_EQ(d.NumeroCible, 0u);
}

TEST_F(NetSMSEtSignatures, TheBuiltInSignaturesDependOnTheProductThatMadeTheBase) {
    struct Cas {
        const char* Application;
        std::vector<const char*> Avant;
        QStringList Apres;
    };
    // A product without built-in signatures first: a manager, once
    // registered, stays for the base.
    const Cas cas[] = {{"AMBERON", {}, {}},
                       {"KORVANE", {}, {QStringLiteral("Signature 1"), QStringLiteral("Signature 2")}},
                       {"KORVANE", {"Signature 2"}, {QStringLiteral("Signature 1"), QStringLiteral("Signature 2")}},
                       {"TEV", {"Direction"}, {QStringLiteral("Direction"), QStringLiteral("Signature 2")}},
                       {"TEV", {}, {QStringLiteral("Signature 1"), QStringLiteral("Signature 2")}},
                       {"TEV", {"A", "B"}, {QStringLiteral("A"), QStringLiteral("B")}}};
    for (const Cas& c : cas) {
        Signatures().Vider();
        for (const char* l : c.Avant)
            Signature(QString::fromLatin1(l));
        Reinitialiser();
        FNetBase->SetVersionFichier(TypeVersion({23, 0, 0, 0}, QString::fromLatin1(c.Application)));
        Instancier(POV_KORVANE, V({23, 0, 0, 0}));
        FBase.CreerArticlesInitiaux(Signatures().ClasseTable(), false);
        EXPECT_EQ(LibellesSignatures(), c.Apres) << c.Application;
    }
}

} // namespace
} // namespace vsm
