// Modification commands: tags, the bytes of a command section, streams of
// commands applied to another base, the article command "MA" with its events
// and its journal, the notification command "NO" and the broadcast order.

#include "store/commands/CommandeModification.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/ListeMetaInfo.h"
#include "store/commands/CommandeModificationArticle.h"
#include "store/commands/ModulesCommandes.h"
#include "store/commands/NetBaseTrans.h"
#include "store/commands/NetXiAmb.h"
#include "store/commands/Notifications.h"
#include "store/net/InstanciateurBase.h"
#include "store/net/NetDatabaseFormatter.h"
#include "store/xi/BaseXi.h"

#include "tests/store/BaseMatieresNotes.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vsm;

namespace {

using essai::TMatiere;

using TBaseEssai = essai::TBaseMatieresNotes;

constexpr TClasseNetDatabaseFormatter ClasseEssai = ClasseNetDatabaseFormatter("TNetFormatterEssai", 0x4E56, 3, true);

// A stored table of a school base whose stored layout is the record itself.
class TNetXiEssai : public TNetXiAmb {
public:
    using TNetXiAmb::TNetXiAmb;
    IPtr<ISerialisateurParametre> CreerSerialisateurEnregistrement(uint32_t AOptions) override {
        return CreerSerialisateurDepuisType(Xi()->Description().TypeInfo, Xi()->Description().TailleContenu, AOptions);
    }
    void ConvertirDepuisStockage(const void* AStocke, void* AEnregistrement, IPtr<IErreur>& AErreur, bool) override {
        AErreur = nullptr;
        Xi()->CopierContenu(AEnregistrement, AStocke);
    }
    void ConvertirVersStockage(const void* AEnregistrement, void* AStocke, IPtr<IErreur>& AErreur, void*,
                               bool) override {
        AErreur = nullptr;
        Xi()->CopierContenu(AStocke, AEnregistrement);
    }
};

// A stored base with two tables, in memory only. AMatieresDAbord
// false declares the tables in the other order.
struct TBaseStockee {
    explicit TBaseStockee(bool AMatieresDAbord = true) {
        DeclarerCommandesModifications();
        Stockee = Creer<TNetBaseTrans>(&Base,
                                       IPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
                                           &ClasseEssai, std::vector<const TClasseNetFormatter*>{&ClasseEssai})),
                                       QStringLiteral(".npr"));
        auto* contexte = Creer<TContexteSerialisationNetBase>(Stockee);
        Stockee->SetContexte(IPtr<IContexteSerialisation>(static_cast<IContexteSerialisationObjets*>(contexte)));
        auto* matieres =
            Creer<TNetXiEssai>(Stockee, std::vector<uint8_t>{1, 0}, QStringLiteral("Matieres"), Base.Matieres, &Base);
        auto* notes =
            Creer<TNetXiEssai>(Stockee, std::vector<uint8_t>{1, 0}, QStringLiteral("Notes"), Base.Notes, &Base);
        Stockee->AjouterDonnee(AMatieresDAbord ? matieres : notes);
        Stockee->AjouterDonnee(AMatieresDAbord ? notes : matieres);
        Matieres = matieres;
    }
    // Changes are journaled from now on (outside a transaction they would go
    // to the base file, which these bases do not have).
    void Journaliser() {
        Stockee->AjouterEtat(ENB_BaseChargee);
        Stockee->SetControle1(true);
        Stockee->SetControle2(true);
    }
    ~TBaseStockee() { Stockee->Detruire(); }

    TLectureEcritureCommandesModifications* LectureEcriture() { return Stockee->LectureEcriture(); }
    QByteArray Serialiser(TCommandeModification* ACommande) {
        IPtr<IInterface> garde(ACommande->Interface());
        return LectureEcriture()->SerialiserCommande(ACommande).Flux;
    }
    QByteArray CommandeArticle(uint32_t ANumero, int32_t AGenre) {
        return Serialiser(Creer<TCommandeModificationArticle>(Matieres, ANumero, AGenre));
    }
    uint32_t CreerMatiere(int32_t ACode, const QString& ALibelle) {
        TMatiere m;
        m.Code = ACode;
        m.Libelle = ALibelle;
        return Base.Matieres->Creer(m);
    }
    // "code:libelle" of every subject, in article order.
    QStringList Matieres_() const {
        QStringList l;
        for (uint32_t n = 1; n <= Base.Matieres->NombreArticles(); ++n)
            if (const TMatiere* m = Base.Matieres->Contenu(n))
                l << QStringLiteral("%1:%2").arg(m->Code).arg(m->Libelle);
        return l;
    }

    TBaseEssai Base;
    TNetBaseTrans* Stockee;
    TNetXiEssai* Matieres;
};

// The string at APos of a section (count, then UTF-8 bytes); APos moves past it.
QString ChaineA(const QByteArray& AOctets, qsizetype& APos) {
    int32_t n = 0;
    std::memcpy(&n, AOctets.constData() + APos, 4);
    const QString s = QString::fromUtf8(AOctets.constData() + APos + 4, n);
    APos += 4 + n;
    return s;
}

int32_t EntierA(const QByteArray& AOctets, qsizetype& APos) {
    int32_t v = 0;
    std::memcpy(&v, AOctets.constData() + APos, 4);
    APos += 4;
    return v;
}

// A net formatter of the test layout over ABytes, for reading commands one by one.
struct TLecteurCommandes {
    TLecteurCommandes(const QByteArray& AOctets, IPtr<IContexteSerialisation> AContexte) : Flux(AOctets) {
        auto* binaire = Creer<TBinaryFormatter>(EncodageUTF8(), true, &Flux, false);
        GardeBinaire = IPtr<IInterface>(binaire->Interface());
        Formatter = ClasseEssai.CreerSurFormatter(&ClasseEssai, binaire);
        Garde = IPtr<IInterface>(Formatter->Interface());
        Formatter->SetContexte(std::move(AContexte));
    }
    IPtr<IInterface> Lire() {
        EXPECT_TRUE(Formatter->EstSurCommande());
        IPtr<IInterface> commande;
        IPtr<IErreur> erreur;
        Formatter->LireCommande(commande, erreur);
        EXPECT_FALSE(erreur);
        return commande;
    }
    TFluxMemoire Flux;
    IPtr<IInterface> GardeBinaire;
    TNetFormatter* Formatter;
    IPtr<IInterface> Garde;
};

// Records every subject event as "kind[/number]" and its data: the record's
// Code before a change, the 32-bit value pointed at after it.
class TAbonne {
public:
    void Recevoir(TPublisher*, const QStringList& AEvenement, void* AArg) {
        // From the kind on, whatever node was subscribed to.
        qsizetype i = 0;
        while (i < AEvenement.size() && !AEvenement[i].startsWith(QLatin1String("Avant")) &&
               !AEvenement[i].startsWith(QLatin1String("Apres")))
            ++i;
        const QString chemin = AEvenement.mid(i).join(QLatin1Char('/'));
        FRecus << chemin;
        FDonnees.push_back(!AArg                                       ? -1
                           : chemin.startsWith(QLatin1String("Avant")) ? static_cast<const TMatiere*>(AArg)->Code
                                                                       : *static_cast<const int32_t*>(AArg));
    }
    TypeCallbackNotification Methode() { return TypeCallbackNotification(this, &TAbonne::Recevoir); }
    QStringList FRecus;
    std::vector<int32_t> FDonnees;
};

} // namespace

// --- Tags

TEST(TagsCommandes, EachCommandClassIsPairedWithItsTagOnce) {
    DeclarerCommandesModifications();
    DeclarerCommandesModifications();
    struct TCas {
        const char* Tag;
        TGUID Guid;
        const TClassInfo* Classe;
    };
    for (const TCas& c : {TCas{"MA", TCommandeModificationArticle::GuidAlias, &TCommandeModificationArticle::Classe},
                          TCas{"NO", TCommandeNotification::GuidAlias, &TCommandeNotification::Classe}}) {
        SCOPED_TRACE(c.Tag);
        IPtr<IMetaInfo> tag = TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(c.Tag));
        ASSERT_TRUE(tag);
        EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(tag.get()), c.Guid);
        IPtr<IAliasCommande> alias = Supports<IAliasCommande>(tag);
        ASSERT_TRUE(alias);
        IPtr<IMetaInfoClasse> classe = Supports<IMetaInfoClasse>(alias->GetMetaInfoCommande());
        ASSERT_TRUE(classe);
        EXPECT_EQ(classe->GetClasse(), c.Classe);
        IPtr<IAvecAliasCommande> avecAlias = Supports<IAvecAliasCommande>(classe);
        ASSERT_TRUE(avecAlias);
        EXPECT_EQ(avecAlias->GetAliasCommande()->GetNom(), QString::fromLatin1(c.Tag));
        // Declared twice, linked once.
        auto* extensible = dynamic_cast<TObjetInterfacableExtensible*>(ObjetDe(classe.get()));
        ASSERT_TRUE(extensible);
        const int extensions = extensible->NombreExtensions();
        TCommandeModification::DeclarerClasse(static_cast<const TClasseObjetSerialisable*>(c.Classe));
        EXPECT_EQ(extensible->NombreExtensions(), extensions);
    }
}

// --- Sections and streams

TEST(CommandesModifications, ASectionHoldsTheTagTheTargetAndTheBody) {
    TBaseStockee b;
    const uint32_t n = b.CreerMatiere(12, QStringLiteral("Histoire"));
    const QByteArray flux = b.CommandeArticle(n, GenreArticleModification);

    qsizetype pos = 0;
    EXPECT_EQ(ChaineA(flux, pos), QStringLiteral("CMD"));
    const int32_t longueur = EntierA(flux, pos);
    EXPECT_EQ(longueur, flux.size() - pos);
    EXPECT_EQ(ChaineA(flux, pos), QStringLiteral("MA"));
    EXPECT_EQ(ChaineA(flux, pos), QStringLiteral("Matieres"));
    EXPECT_EQ(EntierA(flux, pos), GenreArticleModification);
    const int32_t blob = EntierA(flux, pos);
    EXPECT_EQ(blob, flux.size() - pos); // the blob runs to the end of the section
    EXPECT_EQ(uint32_t(EntierA(flux, pos)), b.Base.Matieres->Contenu(n)->ident);
    EXPECT_EQ(EntierA(flux, pos), b.Matieres->TailleTampon());
}

TEST(CommandesModifications, SerialisingEmptiesTheWorkingStreamAndKeepsTheActions) {
    TBaseStockee b;
    const uint32_t n = b.CreerMatiere(1, QStringLiteral("A"));
    auto* commande = Creer<TCommandeModificationArticle>(b.Matieres, n, GenreArticleCreation);
    IPtr<IInterface> garde(commande->Interface());
    const TypeCommandeSerialisee premier = b.LectureEcriture()->SerialiserCommande(commande);
    const TypeCommandeSerialisee second = b.LectureEcriture()->SerialiserCommande(commande);
    EXPECT_EQ(premier.Flux, second.Flux);
    EXPECT_EQ(premier.Actions, ActionsCommandeToutes);
    EXPECT_TRUE(ContientAction(premier.Actions, ACS_EcritureDansFichier));
    EXPECT_TRUE(ContientAction(premier.Actions, ACS_DiffusionClient));
}

TEST(CommandesModifications, CommandsOfAStreamApplyInOrderToTheTableOfTheSameName) {
    TBaseStockee ecrivain;
    const uint32_t n = ecrivain.CreerMatiere(10, QStringLiteral("Maths"));
    QByteArray flux = ecrivain.CommandeArticle(n, GenreArticleCreation);
    TMatiere m = *ecrivain.Base.Matieres->Contenu(n);
    m.Libelle = QStringLiteral("Mathématiques");
    ecrivain.Base.Matieres->Modifier(n, m);
    flux += ecrivain.CommandeArticle(n, GenreArticleModification);

    // The reader declares its tables in another order: targets go by name.
    TBaseStockee lecteur(false);
    lecteur.LectureEcriture()->LireCommandes(flux);
    EXPECT_EQ(lecteur.Matieres_(), QStringList{QStringLiteral("10:Mathématiques")});
    EXPECT_EQ(lecteur.Base.Notes->NombreArticles(), 0u);

    // Then a deletion.
    lecteur.LectureEcriture()->LireCommandes(ecrivain.CommandeArticle(n, GenreArticleSuppression));
    EXPECT_TRUE(lecteur.Matieres_().isEmpty());
}

TEST(CommandesModifications, BytesThatDoNotBeginWithACommandSectionApplyNothing) {
    TBaseStockee ecrivain;
    const QByteArray commande = ecrivain.CommandeArticle(ecrivain.CreerMatiere(1, QStringLiteral("A")), 0);
    QByteArray data = commande;
    data.replace(4, 3, "DAT"); // another marker of the same length
    for (const QByteArray& octets :
         {QByteArray(), QByteArray("xyz"), data, QByteArray(QByteArray(3, '\0') + commande)}) {
        TBaseStockee lecteur;
        EXPECT_NO_THROW(lecteur.LectureEcriture()->LireCommandes(octets));
        EXPECT_EQ(lecteur.Base.Matieres->NombreArticles(), 0u);
    }
}

TEST(CommandesModifications, AFailedCommandDoesNotStopTheNextOnes) {
    TBaseStockee ecrivain;
    const uint32_t n = ecrivain.CreerMatiere(5, QStringLiteral("Arts"));
    // A modification of an article the reader does not have, then its creation.
    const QByteArray flux =
        ecrivain.CommandeArticle(n, GenreArticleModification) + ecrivain.CommandeArticle(n, GenreArticleCreation);
    TBaseStockee lecteur;
    lecteur.LectureEcriture()->LireCommandes(flux);
    EXPECT_EQ(lecteur.Matieres_(), QStringList{QStringLiteral("5:Arts")});
}

TEST(CommandesModifications, AnUnknownTargetStopsTheStreamAndEmptiesTheWorkingStream) {
    TBaseStockee ecrivain;
    QByteArray flux = ecrivain.CommandeArticle(ecrivain.CreerMatiere(1, QStringLiteral("A")), 0);
    const qsizetype pos = flux.indexOf("Matieres");
    ASSERT_GT(pos, 0);
    flux.replace(pos, 8, "Matiere_");
    TBaseStockee lecteur;
    EXPECT_THROW(lecteur.LectureEcriture()->LireCommandes(flux), std::exception);
    // The reader-writer still works afterwards.
    lecteur.LectureEcriture()->LireCommandes(ecrivain.CommandeArticle(1, 0));
    EXPECT_EQ(lecteur.Base.Matieres->NombreArticles(), 1u);
}

TEST(CommandesModifications, AnArticleCommandReadBackIsDecodedOnlyWhenApplied) {
    TBaseStockee ecrivain;
    const QByteArray flux = ecrivain.CommandeArticle(ecrivain.CreerMatiere(7, QStringLiteral("SVT")), 0);
    TBaseStockee lecteur;
    TLecteurCommandes l(flux, lecteur.Stockee->Contexte());
    IPtr<IInterface> objet = l.Lire();
    auto* commande = dynamic_cast<TCommandeModificationArticle*>(ObjetDe(objet.get()));
    ASSERT_TRUE(commande);
    EXPECT_EQ(commande->Cible(), lecteur.Matieres);
    EXPECT_EQ(commande->Genre(), GenreArticleCreation);
    EXPECT_FALSE(commande->ArticleDecode());
    IPtr<IErreur> erreur;
    commande->Executer(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_TRUE(commande->ArticleDecode());
    EXPECT_EQ(lecteur.Matieres_(), QStringList{QStringLiteral("7:SVT")});
}

// --- Events and journal of the transactional stored table

TEST(NetXiTrans, EventsCarryTheNumberExceptBeforeCreationAndAfterDeletion) {
    TBaseStockee b;
    TAbonne abonne;
    ASSERT_TRUE(b.Base.Publisher().Abonner(b.Base.Matieres, cNotifGenerique, 0, abonne.Methode()));
    const uint32_t n = b.CreerMatiere(3, QStringLiteral("EPS"));
    TMatiere m = *b.Base.Matieres->Contenu(n);
    m.Code = 4;
    b.Base.Matieres->Modifier(n, m);
    b.Base.Matieres->Supprimer(n);
    const QString num = QString::number(n);
    EXPECT_EQ(abonne.FRecus, (QStringList{"AvantCreation", "ApresCreation/" + num, "AvantModification/" + num,
                                          "ApresModification/" + num, "AvantSuppression/" + num, "ApresSuppression"}));
    // Before: the new record, or the one being deleted; after: a 32-bit 0.
    EXPECT_EQ(abonne.FDonnees, (std::vector<int32_t>{3, 0, 4, 0, 4, 0}));
    ASSERT_TRUE(b.Base.Publisher().Desabonner(b.Base.Matieres, cNotifGenerique, 0, abonne.Methode()));
}

TEST(NetXiTrans, ASimulationRecordsNoCommandAndPublishesNoEvent) {
    struct TCas {
        bool Simulation;
        std::size_t Commandes;
        int Evenements;
    };
    for (const TCas& c : {TCas{false, 1, 2}, TCas{true, 0, 0}}) {
        SCOPED_TRACE(c.Simulation);
        TBaseStockee b;
        b.Journaliser();
        TAbonne abonne;
        ASSERT_TRUE(b.Base.Publisher().Abonner(nullptr, cNotifGenerique, 0, abonne.Methode()));
        IPtr<ITransactionBase> t = b.Stockee->CreerTransaction(c.Simulation);
        b.CreerMatiere(1, QStringLiteral("Latin"));
        auto* transaction = dynamic_cast<TNetTransaction*>(ObjetDe(t.get()));
        ASSERT_TRUE(transaction);
        EXPECT_EQ(transaction->CommandesEnAttente().size(), c.Commandes);
        if (c.Commandes) {
            qsizetype pos = 0;
            const QByteArray& flux = transaction->CommandesEnAttente().front().Flux;
            EXPECT_EQ(ChaineA(flux, pos), QStringLiteral("CMD"));
            EntierA(flux, pos);
            EXPECT_EQ(ChaineA(flux, pos), QStringLiteral("MA"));
        }
        EXPECT_EQ(abonne.FRecus.size(), c.Evenements);
        t->Annuler();
        EXPECT_EQ(b.Base.Matieres->NombreArticles(), 0u);
        ASSERT_TRUE(b.Base.Publisher().Desabonner(nullptr, cNotifGenerique, 0, abonne.Methode()));
    }
}

TEST(NetXiTrans, NoCommandWhileTheBaseIsNotLoadedOrWritesNothing) {
    for (int cas = 0; cas < 3; ++cas) {
        SCOPED_TRACE(cas);
        TBaseStockee b;
        b.Journaliser();
        if (cas == 0)
            b.Stockee->RetirerEtat(ENB_BaseChargee);
        else if (cas == 1)
            b.Stockee->SetControle2(false);
        else
            b.Stockee->SetControle1(false);
        IPtr<ITransactionBase> t = b.Stockee->CreerTransaction(false);
        b.CreerMatiere(1, QStringLiteral("Grec"));
        auto* transaction = dynamic_cast<TNetTransaction*>(ObjetDe(t.get()));
        ASSERT_TRUE(transaction);
        EXPECT_TRUE(transaction->CommandesEnAttente().empty());
        t->Annuler();
    }
}

TEST(NetXiTrans, ADeletionCommandCarriesTheDeletedRecord) {
    TBaseStockee b;
    const uint32_t n = b.CreerMatiere(9, QStringLiteral("Musique"));
    b.Journaliser();
    IPtr<ITransactionBase> t = b.Stockee->CreerTransaction(false);
    b.Base.Matieres->Supprimer(n);
    auto* transaction = dynamic_cast<TNetTransaction*>(ObjetDe(t.get()));
    ASSERT_TRUE(transaction);
    ASSERT_EQ(transaction->CommandesEnAttente().size(), 1u);
    const QByteArray flux = transaction->CommandesEnAttente().front().Flux;
    t->Annuler();

    TBaseStockee lecteur;
    TLecteurCommandes l(flux, lecteur.Stockee->Contexte());
    IPtr<IInterface> objet = l.Lire();
    auto* commande = dynamic_cast<TCommandeModificationArticle*>(ObjetDe(objet.get()));
    ASSERT_TRUE(commande);
    EXPECT_EQ(commande->Genre(), GenreArticleSuppression);
    EXPECT_EQ(static_cast<const TMatiere*>(commande->Enregistrement())->Libelle, QStringLiteral("Musique"));
}

TEST(NetXiTrans, ACommandThatIsNotAnArticleCommandIsAnErrorResult) {
    TBaseStockee b;
    auto* autre = Creer<TCommandeNotification>(b.Matieres, TGUID{}, 0, QByteArray());
    IPtr<IInterface> garde(autre->Interface());
    IPtr<IErreur> erreur;
    b.Matieres->AppliquerCommande(static_cast<IFSFichierCommandes*>(autre), erreur);
    EXPECT_TRUE(erreur);
}

// --- Notifications

TEST(CommandeNotification, BodyRoundTripsAndEmptyArgumentsWriteACountOfZero) {
    struct TCas {
        QByteArray Arguments;
    };
    for (const TCas& c : {TCas{QByteArray()}, TCas{QByteArray("\x01\x02\x03", 3)}}) {
        TBaseStockee b;
        auto* donnee = new TNetDonneeNotification(b.Stockee);
        b.Stockee->AjouterDonnee(donnee);
        const TGUID guid = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}"_guid;
        const QByteArray flux = b.Serialiser(Creer<TCommandeNotification>(donnee, guid, 4, c.Arguments));

        qsizetype pos = 0;
        ChaineA(flux, pos);
        EntierA(flux, pos);
        EXPECT_EQ(ChaineA(flux, pos), QStringLiteral("NO"));
        EXPECT_EQ(ChaineA(flux, pos), QStringLiteral("NOTIFICATIONS"));
        pos += 16;
        EXPECT_EQ(EntierA(flux, pos), 4);
        EXPECT_EQ(EntierA(flux, pos), c.Arguments.size());
        EXPECT_EQ(flux.size() - pos, c.Arguments.size());

        TLecteurCommandes l(flux, b.Stockee->Contexte());
        IPtr<IInterface> objet = l.Lire();
        auto* relue = dynamic_cast<TCommandeNotification*>(ObjetDe(objet.get()));
        ASSERT_TRUE(relue);
        EXPECT_EQ(relue->Cible(), donnee);
        EXPECT_EQ(relue->GuidInterface(), guid);
        EXPECT_EQ(relue->NumeroMethode(), 4);
        EXPECT_EQ(relue->Arguments(), c.Arguments);
    }
}

TEST(NotificationsReseau, OnlyBroadcastCommandsAreSentAndTheReceiverAppliesThem) {
    TBaseStockee ecrivain;
    const QByteArray diffusee = ecrivain.CommandeArticle(ecrivain.CreerMatiere(2, QStringLiteral("Chimie")), 0);
    const QByteArray gardee = ecrivain.CommandeArticle(ecrivain.CreerMatiere(3, QStringLiteral("Physique")), 0);
    struct TCas {
        std::vector<TypeCommandeSerialisee> Commandes;
        QByteArray Attendu;
    };
    const std::vector<TCas> cas = {
        {{{diffusee, ActionsCommandeToutes}, {gardee, ActionCommande(ACS_EcritureDansFichier)}}, diffusee},
        {{{gardee, ActionCommande(ACS_EcritureDansFichier)}}, QByteArray()},
    };
    for (const TCas& c : cas) {
        TFluxMemoire flux;
        {
            auto* ordre = Creer<TNotificationsReseau>();
            IPtr<IInterface> garde(ordre->Interface());
            ordre->SetCommandes(c.Commandes);
            auto* f = Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false);
            IPtr<IInterface> gf(f->Interface());
            ordre->EcrireRequete(f, &TFSModeRequete);
            EXPECT_TRUE(ordre->Commandes().empty());
        }
        TBaseStockee lecteur;
        auto* ordre = Creer<TNotificationsReseau>();
        IPtr<IInterface> garde(ordre->Interface());
        flux.SetPosition(0);
        auto* f = Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false);
        IPtr<IInterface> gf(f->Interface());
        f->SetContexte(lecteur.Stockee->Contexte());
        ordre->LireRequete(f, &TFSModeRequete);
        EXPECT_EQ(ordre->OctetsRecus(), c.Attendu);
        EXPECT_EQ(flux.Restant(), 0);
        EXPECT_FALSE(ordre->Traiter());
        EXPECT_EQ(lecteur.Matieres_(), c.Attendu.isEmpty() ? QStringList() : QStringList{QStringLiteral("2:Chimie")});
    }
}

TEST(NotificationsReseau, WithoutAContextTheCommandsAreNotRead) {
    TBaseStockee ecrivain;
    TFluxMemoire flux;
    auto* ordre = Creer<TNotificationsReseau>();
    IPtr<IInterface> garde(ordre->Interface());
    ordre->SetCommandes(
        {{ecrivain.CommandeArticle(ecrivain.CreerMatiere(2, QStringLiteral("X")), 0), ActionsCommandeToutes}});
    auto* f = Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false);
    IPtr<IInterface> gf(f->Interface());
    ordre->EcrireRequete(f, &TFSModeRequete);
    flux.SetPosition(0);
    auto* relu = Creer<TNotificationsReseau>();
    IPtr<IInterface> gr(relu->Interface());
    relu->LireRequete(f, &TFSModeRequete);
    EXPECT_TRUE(relu->OctetsRecus().isEmpty());
    EXPECT_GT(flux.Restant(), 0);
}
