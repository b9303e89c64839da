// Media and communications: the built-in media (unique by kind and direction,
// locked, found through their kind), the label lookups with case ignored,
// pictures and kinds of labels, the direct change of order, and the
// communications with their references and per-student order.

#include "model/tables/TableAmb_Communication.h"
#include "model/tables/TableAmb_LettreEnvoyee.h"
#include "model/tables/TableAmb_Media.h"
#include "model/tables/TableAmb_SMSType.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

struct TMediaPredefini {
    TypeOrigineCreationMedia origine;
    const char* libelle;
    const char* code;
};

// The media a new base holds, each once outgoing and once incoming.
const TMediaPredefini MediasPredefinis[] = {
    {OCM_Pre_Telephone, "Téléphone", "Tél"}, {OCM_Pre_Lettre, "Courrier", "Cou"},      {OCM_Pre_Fax, "Fax", "Fax"},
    {OCM_Pre_Mail, "E-mail", "Mail"},        {OCM_Pre_Entretien, "Entretien", "Entr"}, {OCM_Pre_SMS, "SMS", "SMS"},
};

class Communications : public ::testing::Test {
protected:
    Communications() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}), FArticles(FBase) {}

    TXiMedia& Medias() { return FBase.Xi<TXiMedia>("Media"); }
    TXiCommunication& Comms() { return FBase.Xi<TXiCommunication>("Communication"); }

    static TypeMedia NouveauMedia(const QString& ALibelle, bool AEnvoi,
                                  TypeOrigineCreationMedia AOrigine = OCM_Utilisateur) {
        TypeMedia m;
        m.Libelle = ALibelle;
        m.Envoi = AEnvoi;
        m.OrigineCreation = AOrigine;
        return m;
    }
    uint32_t Media(const QString& ALibelle, bool AEnvoi, TypeOrigineCreationMedia AOrigine = OCM_Utilisateur) {
        return Medias().Creer(NouveauMedia(ALibelle, AEnvoi, AOrigine));
    }
    // The built-in media, outgoing then incoming for each kind.
    void MediasDeBase() {
        for (const TMediaPredefini& p : MediasPredefinis) {
            for (bool envoi : {true, false}) {
                TypeMedia m = NouveauMedia(QString::fromUtf8(p.libelle), envoi, p.origine);
                m.Code = QString::fromUtf8(p.code);
                Medias().Creer(m);
            }
        }
    }
    TypeCommunication Nouvelle(uint32_t AEleve, TDateTime ADate) {
        TypeCommunication c;
        Comms().InitialiserArticle(c);
        c.NumeroEleve = AEleve;
        c.Date = ADate;
        return c;
    }
    uint32_t Communication(uint32_t AEleve, TDateTime ADate, uint32_t AMedia = 0, uint32_t ALettre = 0,
                           uint32_t APersonnel = 0) {
        TypeCommunication c = Nouvelle(AEleve, ADate);
        c.NumeroMedia = AMedia;
        c.NumeroLettreEnvoyee = ALettre;
        c.NumeroPersonnel = APersonnel;
        return Comms().Creer(c);
    }
    uint32_t LettreEnvoyee() {
        auto& t = FBase.Xi<TXiLettreEnvoyee>("LettreEnvoyeeCP");
        TypeLettreEnvoyeeCP l;
        t.InitialiserArticle(l);
        return t.Creer(l);
    }

    essai::TBaseDeclaree FBase;
    essai::TArticlesMinimaux FArticles;
};

// --- Media

TEST_F(Communications, MediaNeuf) {
    TypeMedia m;
    m.OrigineCreation = OCM_Pre_SMS;
    m.Ordre = 4;
    m.Envoi = true;
    Medias().InitialiserArticle(m);
    EXPECT_EQ(m.OrigineCreation, OCM_Utilisateur);
    EXPECT_EQ(m.Ordre, 0u);
    EXPECT_FALSE(m.Envoi);
}

TEST_F(Communications, LibelleUniqueParSens) {
    const uint32_t sortant = Media(QStringLiteral("Visio"), true);
    const uint32_t entrant = Media(QStringLiteral("VISIO"), false); // the other direction
    EXPECT_THROW(Media(QStringLiteral("visio"), true), EExceptionCreationImpossible);
    EXPECT_THROW(Media(QStringLiteral("Visio"), false), EExceptionCreationImpossible);

    const struct {
        const char* libelle;
        bool envoi;
        uint32_t attendu;
    } cas[] = {
        {"Visio", true, sortant}, {"visio", false, entrant}, {"Visio ", true, 0}, {"Vis", true, 0}, {"", true, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Medias().GetNumeroParLibelle(QString::fromUtf8(c.libelle), c.envoi), c.attendu) << c.libelle;
}

TEST_F(Communications, MediasPredefinis) {
    Media(QStringLiteral("Visio"), true);
    EXPECT_EQ(Medias().GetNumeroPredefini(OCM_Pre_Telephone, true), 0u); // none yet
    MediasDeBase();
    Media(QStringLiteral("Pigeon"), false);

    for (const TMediaPredefini& p : MediasPredefinis) {
        for (bool envoi : {true, false}) {
            const uint32_t n = Medias().GetNumeroPredefini(p.origine, envoi);
            ASSERT_NE(n, 0u) << p.libelle;
            EXPECT_EQ(Medias().Contenu(n)->OrigineCreation, p.origine);
            EXPECT_EQ(Medias().GetEnvoi(n), envoi);
            EXPECT_EQ(Medias().GetLibelle(n), QString::fromUtf8(p.libelle));
            EXPECT_FALSE(Medias().EstModifiable(n)) << p.libelle;
            EXPECT_FALSE(Medias().EstSupprimable(n)) << p.libelle;
        }
    }
    // A second built-in medium of the same kind and direction is refused, even under another label.
    EXPECT_THROW(Media(QStringLiteral("Autre fax"), true, OCM_Pre_Fax), EExceptionCreationImpossible);
    // The user's media stay out of the kind index: the user kind finds nothing.
    EXPECT_EQ(Medias().GetNumeroPredefini(OCM_Utilisateur, true), 0u);
    EXPECT_EQ(Medias().GetNumeroPredefini(OCM_Utilisateur, false), 0u);
    EXPECT_EQ(Medias().GetNumeroPredefini(TypeOrigineCreationMedia(7), true), 0u);

    EXPECT_EQ(Medias().GetNumeroLettreEnvoyee(), Medias().GetNumeroPredefini(OCM_Pre_Lettre, true));
    EXPECT_EQ(Medias().GetNumeroSMSEnvoye(), Medias().GetNumeroPredefini(OCM_Pre_SMS, true));
    EXPECT_TRUE(TXiMedia::EstLettre(*Medias().Contenu(Medias().GetNumeroLettreEnvoyee())));
    EXPECT_TRUE(TXiMedia::EstSMS(*Medias().Contenu(Medias().GetNumeroSMSEnvoye())));
    EXPECT_FALSE(TXiMedia::EstSMS(*Medias().Contenu(Medias().GetNumeroLettreEnvoyee())));
}

TEST_F(Communications, SeulsLesMediasDeLUtilisateurSontModifiables) {
    const uint32_t visio = Media(QStringLiteral("Visio"), true);
    const uint32_t fax = Media(QStringLiteral("Fax"), true, OCM_Pre_Fax);
    EXPECT_TRUE(Medias().EstModifiable(visio));
    EXPECT_TRUE(Medias().EstSupprimable(visio));
    EXPECT_FALSE(Medias().EstModifiable(fax));
    EXPECT_FALSE(Medias().EstSupprimable(fax));
    EXPECT_FALSE(Medias().EstModifiable(0));
    EXPECT_FALSE(Medias().EstSupprimable(fax + 1));
}

TEST_F(Communications, NomImage) {
    MediasDeBase();
    const uint32_t visio = Media(QStringLiteral("Visio"), true);
    const struct {
        TypeOrigineCreationMedia origine;
        bool envoi;
        const char* attendu;
    } cas[] = {
        {OCM_Pre_Telephone, false, "NatureTelephoneReception"},
        {OCM_Pre_Telephone, true, "NatureTelephone"},
        {OCM_Pre_Lettre, true, "NatureCourrier"},
        {OCM_Pre_Fax, false, "NatureFaxReception"},
        {OCM_Pre_Mail, true, "NatureEmail"},
        {OCM_Pre_Entretien, false, "NatureRDVReception"},
        {OCM_Pre_SMS, true, "NatureSMS"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Medias().GetNomImage(Medias().GetNumeroPredefini(c.origine, c.envoi)), QString::fromUtf8(c.attendu))
            << c.attendu;
    EXPECT_EQ(Medias().GetNomImage(visio), QString());
    EXPECT_EQ(Medias().GetNomImage(0), QString());
}

TEST(MediasOrigine, OrigineDeLibelle) {
    const struct {
        const char* libelle;
        TypeOrigineCreationMedia attendu;
    } cas[] = {
        {"Téléphone", OCM_Pre_Telephone},
        {"TÉLÉPHONE", OCM_Pre_Telephone},
        {"Courrier", OCM_Pre_Lettre},
        {"fax", OCM_Pre_Fax},
        {"E-Mail", OCM_Pre_Mail},
        {"e-mail", OCM_Pre_Mail},
        {"Mail", OCM_Utilisateur},
        {"Entretien", OCM_Pre_Entretien},
        {"sms", OCM_Pre_SMS},
        {" SMS", OCM_Utilisateur},
        {"Lettre", OCM_Utilisateur},
        {"", OCM_Utilisateur},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TXiMedia::OrigineDeLibelle(QString::fromUtf8(c.libelle)), c.attendu) << c.libelle;
}

TEST_F(Communications, ChangerOrdre) {
    const uint32_t fax = Media(QStringLiteral("Fax"), true, OCM_Pre_Fax);
    const uint32_t visio = Media(QStringLiteral("Visio"), true);
    EXPECT_TRUE(Medias().ChangerOrdre(fax, 5)); // a locked built-in medium too
    EXPECT_TRUE(Medias().ChangerOrdre(visio, 2));
    EXPECT_EQ(Medias().Contenu(fax)->Ordre, 5u);
    EXPECT_EQ(Medias().Contenu(fax)->OrigineCreation, OCM_Pre_Fax);
    EXPECT_EQ(Medias().Contenu(fax)->Libelle, QStringLiteral("Fax"));
    EXPECT_FALSE(Medias().ChangerOrdre(visio + 1, 1));
    EXPECT_FALSE(Medias().ChangerOrdre(0, 1));

    // The order indexes follow.
    TypeMedia premier;
    EXPECT_EQ(Medias().IndexOrdreLibelle()->LireArticleDeRang(1, premier), visio);
    TypeMedia cle;
    cle.Envoi = true;
    EXPECT_EQ(Vecteur(Medias().IndexEnvoiOrdreLibelle()->ChercherNumeros(cle, 1)), (std::vector<uint32_t>{visio, fax}));
}

// --- Communications

TEST_F(Communications, ReferencesRefusees) {
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    const struct {
        const char* nom;
        void (*changer)(TypeCommunication&);
    } cas[] = {
        {"sans élève", [](TypeCommunication& c) { c.NumeroEleve = 0; }},
        {"élève inexistant", [](TypeCommunication& c) { c.NumeroEleve = 99; }},
        {"média inexistant", [](TypeCommunication& c) { c.NumeroMedia = 99; }},
        {"personnel inexistant", [](TypeCommunication& c) { c.NumeroPersonnel = 99; }},
        {"lettre inexistante", [](TypeCommunication& c) { c.NumeroLettreEnvoyee = 99; }},
        {"modèle de SMS inexistant", [](TypeCommunication& c) { c.NumeroSMSType = 99; }},
    };
    for (const auto& c : cas) {
        TypeCommunication com = Nouvelle(eleve, 46000);
        c.changer(com);
        EXPECT_THROW(Comms().Creer(com), EExceptionReferencementInvalide) << c.nom;
    }
    EXPECT_NO_THROW(Comms().Creer(Nouvelle(eleve, 46000)));
}

TEST_F(Communications, ArticlesNommesNonSupprimables) {
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("DURAND"));
    const uint32_t media = Media(QStringLiteral("Visio"), true);
    const uint32_t lettre = LettreEnvoyee();
    auto& sms = FBase.Xi<TXiSMSType>("SMSTypeCP");
    TypeSMSTypeCP s;
    sms.InitialiserArticle(s);
    s.Libelle = QStringLiteral("Rappel");
    const uint32_t modele = sms.Creer(s);

    TypeCommunication c = Nouvelle(eleve, 46000);
    c.NumeroMedia = media;
    c.NumeroPersonnel = personnel;
    c.NumeroLettreEnvoyee = lettre;
    c.NumeroSMSType = modele;
    const uint32_t n = Comms().Creer(c);

    EXPECT_THROW(FBase.Xi<TXiEleve>("Eleve").Supprimer(eleve), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiPersonnel>("Personnel").Supprimer(personnel),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Medias().Supprimer(media), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiLettreEnvoyee>("LettreEnvoyeeCP").Supprimer(lettre),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(sms.Supprimer(modele), EExceptionReferencementArticleSurSuppression);
    // Once the communication is gone, they can be removed.
    Comms().Supprimer(n);
    EXPECT_NO_THROW(Medias().Supprimer(media));
}

TEST_F(Communications, Recherches) {
    const uint32_t martin = FArticles.Eleve(QStringLiteral("Martin"));
    const uint32_t durand = FArticles.Eleve(QStringLiteral("Durand"));
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("PETIT"));
    const uint32_t media = Media(QStringLiteral("Visio"), true);
    const uint32_t lettre = LettreEnvoyee();
    // Created out of order: a student's communications come by sent letter, then date.
    const uint32_t avecLettre = Communication(martin, 46010, 0, lettre);
    const uint32_t tard = Communication(martin, 46005, media, 0, personnel);
    const uint32_t tot = Communication(martin, 46001, media);
    const uint32_t autre = Communication(durand, 46000, 0, lettre, personnel);

    EXPECT_EQ(Vecteur(Comms().NumerosDeLEleve(martin)), (std::vector<uint32_t>{tot, tard, avecLettre}));
    EXPECT_EQ(Vecteur(Comms().NumerosDeLEleve(durand)), std::vector<uint32_t>{autre});
    EXPECT_TRUE(Comms().NumerosDeLEleve(0).empty());
    EXPECT_EQ(Vecteur(Comms().NumerosDeLaLettre(lettre)), (std::vector<uint32_t>{avecLettre, autre}));
    EXPECT_EQ(Vecteur(Comms().NumerosDuMedia(media)), (std::vector<uint32_t>{tard, tot}));
    EXPECT_EQ(Vecteur(Comms().NumerosDuPersonnel(personnel)), (std::vector<uint32_t>{tard, autre}));
    EXPECT_TRUE(Comms().NumerosDuPersonnel(personnel + 1).empty());
}

TEST_F(Communications, EstReception) {
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    const uint32_t entrant = Media(QStringLiteral("Visio"), false);
    const uint32_t sortant = Media(QStringLiteral("Visio"), true);
    const uint32_t recue = Communication(eleve, 46000, entrant);
    const uint32_t envoyee = Communication(eleve, 46001, sortant);
    const uint32_t sansMedia = Communication(eleve, 46002);
    EXPECT_TRUE(Comms().EstReception(recue));
    EXPECT_FALSE(Comms().EstReception(envoyee));
    EXPECT_FALSE(Comms().EstReception(sansMedia));
    EXPECT_FALSE(Comms().EstReception(sansMedia + 1));
}

} // namespace
} // namespace vsm
