#include "store/net/NetDatabaseFormatter.h"

#include "core/meta/EncodageChaines.h"
#include "core/meta/ListeMetaInfo.h"
#include "store/net/FSFichierCommandes.h"
#include "store/net/NetBase.h"
#include "store/net/SqueletteNetFichier.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QtDebug>

#include <cstring>

namespace vsm {

namespace {

constexpr int32_t TailleVersion = 272;

void EcrireU32(uint8_t* AOctets, uint32_t AValeur) {
    for (int i = 0; i < 4; ++i)
        AOctets[i] = uint8_t(AValeur >> (8 * i));
}

uint32_t LireU32(const uint8_t* AOctets) {
    return uint32_t(AOctets[0]) | uint32_t(AOctets[1]) << 8 | uint32_t(AOctets[2]) << 16 | uint32_t(AOctets[3]) << 24;
}

// A short ANSI string of ACapacite characters: a length byte, then the characters, the rest zero.
void EcrireChaineCourte(uint8_t* AOctets, int ACapacite, const QString& ATexte) {
    QByteArray ansi = VersAnsi(ATexte).left(ACapacite);
    AOctets[0] = uint8_t(ansi.size());
    std::memcpy(AOctets + 1, ansi.constData(), std::size_t(ansi.size()));
}

QString LireChaineCourte(const uint8_t* AOctets, int ACapacite) {
    const int n = std::min<int>(AOctets[0], ACapacite);
    return DepuisAnsi(reinterpret_cast<const char*>(AOctets + 1), n);
}

void EcrireVersion(uint8_t* AOctets, const TypeVersion& AVersion) {
    EcrireChaineCourte(AOctets, 255, AVersion.NomApplication);
    for (std::size_t i = 0; i < 4; ++i)
        EcrireU32(AOctets + 256 + 4 * i, i < AVersion.Numeros.size() ? AVersion.Numeros[i] : 0);
}

} // namespace

TypeVersion LireVersionOctets(const uint8_t* AOctets) {
    std::vector<uint8_t> numeros;
    for (int i = 0; i < 4; ++i)
        numeros.push_back(uint8_t(LireU32(AOctets + 256 + 4 * i)));
    return TypeVersion(numeros, LireChaineCourte(AOctets, 255));
}

namespace {

struct TypeRenommage {
    const char* Ancien;
    const char* Nouveau;
};

// Grades product, files before version 12. A null new name: the old one in upper case.
constexpr TypeRenommage RenommagesKorAvant12[] = {
    {"ABSENCE", "ABSENCEELEVE"},
    {"ABSENCEPROFESSEUR", "ABSENCERESSOURCE"},
    {"ACTIONDESUIVI", "MEDIA"},
    {"BASESPROFESSEURS", nullptr},
    {"CLASSE", nullptr},
    {"NIVEAU", nullptr},
    {"OFFREDESTAGE", nullptr},
    {"RELATIONEXAMENSCOLAIREMETAMATIERE", nullptr},
    {"SESSIONDESTAGE", nullptr},
    {"CONSTROLEDEMIPENSION", "CONTROLEDEMIPENSION"},
    {"COURRIERENVOYE", "LETTREENVOYEE"},
    {"ETABLISSEMENT", "ETABLISSEMENTKORAVANTAMBERON"},
    {"MOTIFABSENCE", "MOTIFABSENCEELEVE"},
    {"MOTIFABSENCEPROFESSEUR", "MOTIFABSENCERESSOURCE"},
    {"PERIODE", "PERIODENOTATION"},
    {"RELATIONAGENTDISCIPLINE", "RELATIONINSPECTEURDISCIPLINE"},
    {"RELATIONCOURSPROFESSEUR", "RELATIONCOURSRESSOURCE"},
    {"RELATIONDOSSIERINFOMEDICALE", "RELATIONDOSSIERINFOMEDICAL"},
    {"RELATIONETABLISSEMENTACCUEILLV1", "RELATIONETABLISSEMENTLV1"},
    {"RELATIONNIVEAUPERIODE", "RELATIONNIVEAUPERIODENOTATION"},
    {"RELATIONOPTIONETABLISSEMENTACCUEIL", "RELATIONOPTIONETABLISSEMENT"},
    {"RELATIONORIENTATIONETABLISSEMENTACCUEIL", "RELATIONORIENTATIONETABLISSEMENT"},
    {"RELATIONPERIODECLASSE", "RELATIONPERIODENOTATIONCLASSE"},
    {"RELATIONPERIODEELEVE", "RELATIONPERIODENOTATIONELEVE"},
    {"RELATIONPERIODESERVICE", "RELATIONPERIODENOTATIONSERVICE"},
    {"RELATIONSPECIALITEETABLISSEMENTACCUEIL", "RELATIONSPECIALITEETABLISSEMENT"},
    {"SMS", "SMSENVOYE"},
    {"SUIVIS", "SUIVIABSENCERETARD"},
};

// Grades product, files before version 20 (after the list above, and winning over it).
constexpr TypeRenommage RenommagesKorAvant20[] = {
    {"RELATIONMATIEREMEF", "RELATIONMATIEREMEFGEP"},
    {"LIEU", "LIEUKORAVANTAMBERON"},
    {"COMMENTAIREORIENTATION", "COMMENTAIREORIENTATIONKORAVANTAMBERON"},
    {"INTERNETRELATIONEVENEMENTCLASSE", "INTERNETRELATIONEVENEMENTCLASSEKORAVANTAMBERON"},
    {"INTERNETRELATIONEVENEMENTGROUPE", "INTERNETRELATIONEVENEMENTGROUPEKORAVANTAMBERON"},
    {"INTERNETRELATIONEVENEMENTPROFESSEUR", "INTERNETRELATIONEVENEMENTPROFESSEURKORAVANTAMBERON"},
    {"RELATIONGROUPEELEVE", "RELATIONGROUPEELEVEKORAVANTAMBERON"},
    {"RELATIONCLASSEELEVE", "RELATIONCLASSEELEVEKORAVANTAMBERON"},
    {"RELATIONSESSIONDESTAGECLASSE", "RELATIONSESSIONDESTAGERESSOURCE"},
};

constexpr TypeRenommage RenommagesTEVAvant20[] = {
    {"CONSTROLEDEMIPENSION", "CONTROLEDEMIPENSION"},
    {"RELATIONDOSSIERINFOMEDICALE", "RELATIONDOSSIERINFOMEDICAL"},
    {"RELATIONABSENCEPROF", "RELATIONABSENCERESSOURCEPROF"},
    {"PRESIDENTCONSEIL", "PRESIDENTCONSEILTEVAVANTAMBERON"},
};

constexpr TypeRenommage RenommagesAmbAvant23[] = {
    {"RELATIONOBSERVATIONPROFESSEUR", "RELATIONOBSERVATIONINDIVIDU"},
    {"OBSERVATIONPROFESSEURELEVE", "OBSERVATIONINDIVIDUELEVE"},
};

// Version gates compare the first number of the version read.
int PremierNumero(const TypeVersion& AVersion) { return AVersion.Numeros.empty() ? 0 : AVersion.Numeros.front(); }

// True, with ANouveau set, when ANom is one of the old names of ARenommages.
template <std::size_t N>
bool Renommer(const TypeRenommage (&ARenommages)[N], const QString& ANom, QString& ANouveau) {
    for (const TypeRenommage& r : ARenommages)
        if (ANom.compare(QLatin1String(r.Ancien), Qt::CaseInsensitive) == 0) {
            ANouveau = r.Nouveau ? QString::fromLatin1(r.Nouveau) : ANom.toUpper();
            return true;
        }
    return false;
}

} // namespace

QString TraductionNomsNetDonneeKor(const QString& ANom, const TypeVersion& AVersion) {
    QString nom = ANom;
    if (PremierNumero(AVersion) < 12)
        Renommer(RenommagesKorAvant12, ANom, nom);
    if (PremierNumero(AVersion) < 20)
        Renommer(RenommagesKorAvant20, ANom, nom);
    return nom;
}

QString TraductionNomsNetDonneeTEV(const QString& ANom, const TypeVersion& AVersion) {
    QString nom = ANom;
    if (PremierNumero(AVersion) < 20)
        Renommer(RenommagesTEVAvant20, ANom, nom);
    return nom;
}

QString TraductionNomsNetDonneeAmb(const QString& ANom, const TypeVersion& AVersion) {
    QString nom = ANom;
    if (PremierNumero(AVersion) < 23)
        Renommer(RenommagesAmbAvant23, ANom, nom);
    return nom;
}

QString TNetDatabaseFormatter::TranslaterNomNetDonnee(const QString& ANom, const TypeVersion& AVersion) {
    return ClasseBase()->Traduction ? ClasseBase()->Traduction(ANom, AVersion) : ANom;
}

int32_t TNetDatabaseFormatter::EcrireMetaInfo(IMetaInfo* AMetaInfo) {
    // A command class is written under its tag, which stays the same when the class is renamed.
    if (IPtr<IAvecAliasCommande> avecAlias = Supports<IAvecAliasCommande>(AMetaInfo))
        if (IPtr<IMetaInfo> alias = avecAlias->GetAliasCommande())
            return TBinaryFormatter::EcrireMetaInfo(alias.get());
    return TBinaryFormatter::EcrireMetaInfo(AMetaInfo);
}

int32_t TNetDatabaseFormatter::LireMetaInfo(IPtr<IMetaInfo>& AMetaInfo) {
    const int32_t lu = TBinaryFormatter::LireMetaInfo(AMetaInfo);
    if (IPtr<IAliasCommande> alias = Supports<IAliasCommande>(AMetaInfo))
        if (IPtr<IMetaInfo> commande = alias->GetMetaInfoCommande())
            AMetaInfo = commande;
    return lu;
}

TNetFormatter* TNetDatabaseFormatter::CreerSurFichierClasse(const TClasseNetFormatter* AClasse,
                                                            IFichierNetBase* AFichier) {
    return Creer<TNetDatabaseFormatter>(AClasse, AFichier);
}

TNetFormatter* TNetDatabaseFormatter::CreerSurFormatterClasse(const TClasseNetFormatter* AClasse,
                                                              IBinaryFormatter* AFormatter) {
    return Creer<TNetDatabaseFormatter>(AClasse, AFormatter);
}

bool TNetDatabaseFormatter::SaitLireClasse(const TClasseNetFormatter* AClasse, uint16_t ASignature, const QString&,
                                           IBinaryFormatter*) {
    return ASignature == static_cast<const TClasseNetDatabaseFormatter*>(AClasse)->Signature;
}

uint8_t TNetDatabaseFormatter::GenreProduitClasse(const TClasseNetFormatter* AClasse) {
    return static_cast<const TClasseNetDatabaseFormatter*>(AClasse)->Genre;
}

QString TNetDatabaseFormatter::NomFichier() { return Fichier() ? Fichier()->GetChemin() : QString(); }

void TNetDatabaseFormatter::ErreurLecture(const QString& AFormat, const QString& AArgument) {
    IPtr<IResultat> e(Creer<TErreur>(QString(AFormat).replace(QStringLiteral("%s"), AArgument))->InterfaceResultat());
    throw EExceptionLectureStream(e);
}

int64_t TNetDatabaseFormatter::DebuterLongueur() {
    const int64_t position = Flux()->Position();
    EcrireInteger(0);
    return position;
}

void TNetDatabaseFormatter::ReporterLongueur(int64_t APosition) {
    const int64_t fin = Flux()->Position();
    const int64_t longueur = fin - APosition - 4;
    if (longueur > std::numeric_limits<int32_t>::max() ||
        Flux()->Seek(APosition, TypeOrigineFlux::soDebut) != APosition)
        throw EExceptionEcritureFichier();
    EcrireInteger(int32_t(longueur));
    Flux()->Seek(fin, TypeOrigineFlux::soDebut);
}

bool TNetDatabaseFormatter::EstSurMarqueur(const char* AMarqueur) {
    const int64_t position = Flux()->Position();
    QString marqueur;
    SetLeverExceptions(false);
    int32_t lu = -1;
    // A count longer than a marker cannot be one: do not read it.
    int32_t n = 0;
    if (Flux()->Read(&n, 4) == 4 && n >= 0 && n <= 16) {
        Flux()->SetPosition(position);
        try {
            lu = LireChaine(marqueur);
        } catch (const EStreamError&) {
            lu = -1;
        }
    }
    SetLeverExceptions(true);
    if (lu >= 0 && marqueur == QLatin1String(AMarqueur))
        return true;
    Flux()->SetPosition(position);
    return false;
}

int32_t TNetDatabaseFormatter::LireLongueur() {
    int32_t longueur = 0;
    LireInteger(longueur);
    return longueur;
}

void TNetDatabaseFormatter::EcrireEntete(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TNetBase* base = Fichier()->Proprietaire();
    uint8_t entete[TailleEnteteFichier] = {};
    entete[0] = uint8_t(ClasseBase()->Signature);
    entete[1] = uint8_t(ClasseBase()->Signature >> 8);
    entete[2] = 1;
    entete[3] = 2;
    EcrireVersion(entete + 4, base->GetVersionCourante());
    if (EcrireOctets(entete, TailleEnteteFichier) != TailleEnteteFichier)
        throw EExceptionEcritureFichier();
    if (ClasseBase()->AvecEnteteNetBase) {
        uint8_t eb[TailleEnteteBase] = {};
        EcrireU32(eb, uint32_t(base->NombreNetDonnees()));
        EcrireU32(eb + 4, uint32_t(base->Flags()));
        EcrireChaineCourte(eb + 8, LongueurMaxIdentifiant, base->GetIdentifiant());
        if (EcrireOctets(eb, TailleEnteteBase) != TailleEnteteBase)
            throw EExceptionEcritureFichier();
    }
    EcrireChaine(QStringLiteral("PARAM"));
    const int64_t position = DebuterLongueur();
    try {
        Fichier()->EcrireParametres(this, AErreur);
    } catch (...) {
        ReporterLongueur(position);
        throw;
    }
    ReporterLongueur(position);
}

void TNetDatabaseFormatter::LireEntete(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    const QString erreur = QStringLiteral("LireEnteteFichier %s : Erreur chargement");
    TNetBase* base = Fichier()->Proprietaire();
    FNombreLues = 0;
    FNombreDeclarees = 0;
    uint8_t entete[TailleEnteteFichier];
    if (Flux()->Read(entete, TailleEnteteFichier) != TailleEnteteFichier)
        ErreurLecture(erreur, NomFichier());
    if (ClasseBase()->AvecEnteteNetBase) {
        uint8_t eb[TailleEnteteBase] = {};
        int32_t flags = 0;
        QString identifiant;
        if (entete[2] == 1 && entete[3] == 0) {
            if (Flux()->Read(eb, 4) != 4)
                ErreurLecture(erreur, NomFichier());
        } else if (entete[2] == 1 && entete[3] == 1) {
            if (Flux()->Read(eb, 44) != 44)
                ErreurLecture(erreur, NomFichier());
            identifiant = LireChaineCourte(eb + 4, LongueurMaxIdentifiant);
        } else {
            if (Flux()->Read(eb, TailleEnteteBase) != TailleEnteteBase)
                ErreurLecture(erreur, NomFichier());
            flags = int32_t(LireU32(eb + 4));
            identifiant = LireChaineCourte(eb + 8, LongueurMaxIdentifiant);
        }
        FNombreDeclarees = int32_t(LireU32(eb));
        base->SetIdentifiant(identifiant);
        base->SetFlags(flags);
    }
    base->SetVersionFichier(LireVersionOctets(entete + 4));
    if (base->Flags() & FlagReinitialisationTables)
        base->ViderTables();
    QString marqueur;
    try {
        LireChaine(marqueur);
    } catch (const EStreamError&) {
        ErreurLecture(erreur, NomFichier());
    }
    if (marqueur != QLatin1String("PARAM"))
        ErreurLecture(erreur, NomFichier());
    const int32_t longueur = LireLongueur();
    if (longueur < 0 || longueur > Flux()->Restant())
        ErreurLecture(erreur, NomFichier());
    const int64_t debut = Flux()->Position();
    Fichier()->LireParametres(this, AErreur);
    if (Flux()->Position() - debut != longueur)
        ErreurLecture(erreur, NomFichier());
}

bool TNetDatabaseFormatter::EstSurNetDonnee() {
    if (EstSurMarqueur("DATA"))
        return true;
    if (ClasseBase()->AvecEnteteNetBase && FNombreLues < FNombreDeclarees)
        ErreurLecture(QStringLiteral("Nombre de tables lues inférieur au nombre de tables écrites"), QString());
    return false;
}

void TNetDatabaseFormatter::LireNetDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) {
    ADonnee = nullptr;
    AErreur = nullptr;
    QString nom, nomClasse;
    LireChaine(nom);
    LireChaine(nomClasse);
    const int32_t longueur = LireLongueur();
    const QString erreurTaille = QStringLiteral("Différence de taille écrite et lue de la netdonnee %s");
    if (longueur < 0 || longueur > Flux()->Restant())
        ErreurLecture(erreurTaille, nom);
    TNetBase* base = Fichier()->Proprietaire();
    TCustomNetDonnee* donnee = base->GetNetDonneeParNom(nom);
    ++FNombreLues;
    if (!donnee) {
        Flux()->Seek(longueur, TypeOrigineFlux::soCourant);
        AErreur = IPtr<IErreur>(Creer<TErreur>(
            QStringLiteral("La netdonnee %1 est écrite dans le fichier mais n'est plus connue (peut-être normal)")
                .arg(nom)));
        return;
    }
    // The block reads its section only: a damaged block cannot read past it.
    TFluxMemoire section;
    if (section.CopierDepuis(*Flux(), longueur) != longueur)
        ErreurLecture(erreurTaille, nom);
    section.SetPosition(0);
    auto* sous = Creer<TBinaryFormatter>(GetEncodage(), true, &section, false);
    IPtr<IInterface> garde(sous->Interface());
    sous->SetContexte(GetContexte());
    try {
        donnee->Deserialiser(sous, &TFSComplet);
    } catch (const EExceptionDeserializationNetDonnee& e) {
        AErreur = Supports<IErreur>(e.Resultat());
    } catch (const EStreamError&) {
        ErreurLecture(erreurTaille, nom);
    }
    if (section.Position() != longueur)
        ErreurLecture(erreurTaille, nom);
    ADonnee = donnee;
}

void TNetDatabaseFormatter::EcrireNetDonnee(TCustomNetDonnee* ADonnee, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    EcrireChaine(QStringLiteral("DATA"));
    EcrireChaine(ADonnee->Nom());
    EcrireChaine(ADonnee->ClassName());
    const int64_t position = DebuterLongueur();
    try {
        ADonnee->Serialiser(this, &TFSComplet);
    } catch (const EExceptionSerializationNetDonnee& e) {
        ReporterLongueur(position);
        AErreur = Supports<IErreur>(e.Resultat());
        return;
    } catch (...) {
        ReporterLongueur(position);
        throw;
    }
    ReporterLongueur(position);
}

bool TNetDatabaseFormatter::EstSurCommande() {
    if (!EstSurMarqueur("CMD"))
        return false;
    const int64_t position = Flux()->Position();
    int32_t longueur = 0;
    if (Flux()->Read(&longueur, 4) != 4 || longueur < 0 || longueur > Flux()->Restant()) {
        // Torn while it was appended: the section and what follows are dropped.
        qWarning("Section de commande tronquée à la fin de %s : ignorée", qUtf8Printable(NomFichier()));
        FCommandeTronquee = true;
        Flux()->Seek(0, TypeOrigineFlux::soFin);
        return false;
    }
    Flux()->SetPosition(position);
    return true;
}

void TNetDatabaseFormatter::LireCommande(IPtr<IInterface>& ACommande, IPtr<IErreur>& AErreur) {
    ACommande = nullptr;
    AErreur = nullptr;
    const int32_t longueur = LireLongueur();
    if (longueur < 0 || longueur > Flux()->Restant())
        ErreurLecture(QStringLiteral("LireCommande %s : Erreur chargement"), NomFichier());
    // The command reads its section only: a damaged command cannot read past it.
    TFluxMemoire section;
    if (section.CopierDepuis(*Flux(), longueur) != longueur)
        ErreurLecture(QStringLiteral("LireCommande %s : Erreur chargement"), NomFichier());
    section.SetPosition(0);
    auto* binaire = Creer<TBinaryFormatter>(GetEncodage(), true, &section, false);
    IPtr<IInterface> gardeBinaire(binaire->Interface());
    // A formatter of this layout, so that tags are read back as their command classes.
    auto* sous = Creer<TNetDatabaseFormatter>(Classe(), static_cast<IBinaryFormatter*>(binaire));
    IPtr<IInterface> garde(sous->Interface());
    sous->SetContexte(GetContexte());
    try {
        ACommande = sous->LireInterface(&TFSFichierCommandes);
    } catch (const EStreamError&) {
        ErreurLecture(QStringLiteral("LireCommande %s : Erreur chargement"), NomFichier());
    }
    if (section.Position() != longueur) {
        LibererObjetLu(ACommande);
        ErreurLecture(QStringLiteral("LireCommande %s : Erreur chargement"), NomFichier());
    }
}

void TNetDatabaseFormatter::EcrireCommande(IInterface* ACommande, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    try {
        Flux()->Seek(0, TypeOrigineFlux::soFin);
        EcrireChaine(QStringLiteral("CMD"));
        const int64_t position = DebuterLongueur();
        EcrireInterface(ACommande, &TFSFichierCommandes);
        ReporterLongueur(position);
    } catch (const EExceptionEcritureCommande&) {
        throw;
    } catch (const std::exception&) {
        throw EExceptionEcritureCommande();
    }
}

int32_t TNetDatabaseFormatter::LireVersion(TypeVersion& AVersion, uint8_t& AGenreProduit) {
    AGenreProduit = ClasseBase()->Genre;
    const int64_t position = Flux()->Position();
    uint8_t entete[TailleEnteteFichier];
    Flux()->SetPosition(0);
    const bool lu = Flux()->Read(entete, TailleEnteteFichier) == TailleEnteteFichier;
    Flux()->SetPosition(position);
    if (!lu)
        return -1;
    AVersion = LireVersionOctets(entete + 4);
    return 1;
}

std::unique_ptr<TSqueletteNetFichier> TNetDatabaseFormatter::CreerSquelette(IDecoupeurDonneesBrutes* ADecoupeur) {
    return vsm::CreerSquelette(this, ADecoupeur);
}

void TNetDatabaseFormatter::CopierSections(const TSqueletteNetFichier& ASquelette, IFormatter* AFormatterDestination,
                                           TypeGenresElementSquelette AGenres, const QStringList& ANomsExclus) {
    vsm::CopierSections(this, ASquelette, AFormatterDestination, AGenres, ANomsExclus);
}

} // namespace vsm
