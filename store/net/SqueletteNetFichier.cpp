#include "store/net/SqueletteNetFichier.h"

#include "core/containers/DynArray.h"
#include "core/containers/EnsembleString.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/Flux.h"
#include "store/net/FichierNetBase.h"
#include "store/net/NetDatabaseFormatter.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QtDebug>

#include <algorithm>
#include <cstring>
#include <limits>

namespace vsm {

namespace {

void EcrireU32(uint8_t* AOctets, uint32_t AValeur) {
    for (int i = 0; i < 4; ++i)
        AOctets[i] = uint8_t(AValeur >> (8 * i));
}

uint32_t LireU32(const uint8_t* AOctets) {
    return uint32_t(AOctets[0]) | uint32_t(AOctets[1]) << 8 | uint32_t(AOctets[2]) << 16 | uint32_t(AOctets[3]) << 24;
}

// Restores a stream's position when the scope ends, however it ends.
class TGardePosition {
public:
    explicit TGardePosition(TFlux* AFlux) : FFlux(AFlux), FPosition(AFlux->Position()) {}
    ~TGardePosition() { FFlux->SetPosition(FPosition); }
    TGardePosition(const TGardePosition&) = delete;
    TGardePosition& operator=(const TGardePosition&) = delete;

private:
    TFlux* FFlux;
    int64_t FPosition;
};

// Reads the sections of a base file in outline mode: the reader's checks and
// messages, nothing loaded, every payload stepped over by the builder.
class TLecteurSquelette {
public:
    TLecteurSquelette(TNetDatabaseFormatter* AFormatter, TConstructeurSquelette& AConstructeur)
        : FFormatter(AFormatter), FFlux(AFormatter->Flux()), FConstructeur(AConstructeur),
          FAvecEnteteNetBase(AFormatter->ClasseBase()->AvecEnteteNetBase) {}

    void Lire() {
        FFlux->SetPosition(0);
        LireEntete();
        FConstructeur.SetPositionSignature(FFlux->Position());
        while (EstSectionDonnee()) {
            LireNetDonnee();
            FConstructeur.SetPositionSignature(FFlux->Position());
        }
        while (EstSectionCommande()) {
            LireCommande();
            FConstructeur.SetPositionSignature(FFlux->Position());
        }
    }

private:
    QString NomFichier() const {
        IFichierNetBase* fichier = FFormatter->Fichier();
        return fichier ? fichier->GetChemin() : QString();
    }

    [[noreturn]] void ErreurLecture(const QString& AFormat, const QString& AArgument) const {
        IPtr<IResultat> e(
            Creer<TErreur>(QString(AFormat).replace(QStringLiteral("%s"), AArgument))->InterfaceResultat());
        throw EExceptionLectureStream(e);
    }

    [[noreturn]] void ErreurEntete() const {
        ErreurLecture(QStringLiteral("LireEnteteFichier %s : Erreur chargement"), NomFichier());
    }

    // The marker at the position, without moving when there is none. A count
    // longer than any marker is not one and nothing more is read.
    bool EstSurMarqueur(const char* AMarqueur) {
        const int64_t position = FFlux->Position();
        int32_t n = 0;
        bool trouve = false;
        if (FFlux->Read(&n, 4) == 4 && n >= 0 && n <= 16 && n <= FFlux->Restant()) {
            char octets[16];
            if (FFlux->Read(octets, n) == n)
                trouve = FFormatter->GetEncodage()->GetString(octets, n) == QLatin1String(AMarqueur);
        }
        if (!trouve)
            FFlux->SetPosition(position);
        return trouve;
    }

    // A length field whose payload lies within the file; false otherwise.
    bool LireLongueur(int32_t& ALongueur) {
        return FFlux->Read(&ALongueur, 4) == 4 && ALongueur >= 0 && ALongueur <= FFlux->Restant();
    }

    void LireEntete() {
        uint8_t octets[TypeEnteteNetFichier::Taille];
        if (FFlux->Read(octets, TypeEnteteNetFichier::Taille) != TypeEnteteNetFichier::Taille)
            ErreurEntete();
        const TypeEnteteNetFichier entete = TypeEnteteNetFichier::DepuisOctets(octets);
        TypeEnteteNetBase enteteBase;
        if (FAvecEnteteNetBase) {
            uint8_t eb[TypeEnteteNetBase::Taille] = {};
            const int32_t taille = entete.TailleEnteteNetBaseStockee();
            if (FFlux->Read(eb, taille) != taille)
                ErreurEntete();
            enteteBase = TypeEnteteNetBase::DepuisOctets(eb, taille);
            FNombreDeclarees = enteteBase.NombreNetDonnees;
        }
        FConstructeur.GererEnteteFichier(entete, FAvecEnteteNetBase, enteteBase);
        const int64_t debut = FFlux->Position();
        int32_t longueur = 0;
        if (!EstSurMarqueur("PARAM") || !LireLongueur(longueur))
            ErreurEntete();
        FConstructeur.GererParametresBase(FFormatter, longueur, FFlux->Position() - debut, debut);
    }

    bool EstSectionDonnee() {
        if (EstSurMarqueur("DATA"))
            return true;
        if (FAvecEnteteNetBase && FNombreLues < FNombreDeclarees)
            ErreurLecture(QStringLiteral("Nombre de tables lues inférieur au nombre de tables écrites"), QString());
        return false;
    }

    void LireNetDonnee() {
        const QString erreurTaille = QStringLiteral("Différence de taille écrite et lue de la netdonnee %s");
        const int64_t positionEntete = FFlux->Position();
        QString nom, nomClasse;
        try {
            FFormatter->LireChaine(nom);
            FFormatter->LireChaine(nomClasse);
        } catch (const EStreamError&) {
            ErreurLecture(erreurTaille, nom);
        }
        int32_t longueur = 0;
        if (!LireLongueur(longueur))
            ErreurLecture(erreurTaille, nom);
        ++FNombreLues;
        FConstructeur.GererNetDonnee(FFormatter, nom, longueur, FFlux->Position() - positionEntete, positionEntete);
    }

    bool EstSectionCommande() {
        if (!EstSurMarqueur("CMD"))
            return false;
        const int64_t position = FFlux->Position();
        int32_t longueur = 0;
        if (!LireLongueur(longueur)) {
            // Torn while it was appended: the base reader drops it and what follows, so does the outline.
            qWarning("Section de commande tronquée à la fin de %s : ignorée", qUtf8Printable(NomFichier()));
            return false;
        }
        FFlux->SetPosition(position);
        return true;
    }

    void LireCommande() {
        const int64_t positionEntete = FFlux->Position();
        int32_t longueur = 0;
        if (!LireLongueur(longueur))
            ErreurLecture(QStringLiteral("LireCommande %s : Erreur chargement"), NomFichier());
        FConstructeur.GererCommande(FFormatter, longueur, FFlux->Position() - positionEntete, positionEntete);
    }

    TNetDatabaseFormatter* FFormatter;
    TFlux* FFlux;
    TConstructeurSquelette& FConstructeur;
    bool FAvecEnteteNetBase;
    int32_t FNombreDeclarees = 0;
    int32_t FNombreLues = 0;
};

void Ecrire(TFlux* AFlux, const uint8_t* AOctets, int32_t ATaille) {
    if (AFlux->Write(AOctets, ATaille) != ATaille)
        throw EExceptionEcritureFichier();
}

} // namespace

// --- Headers

TypeEnteteNetFichier TypeEnteteNetFichier::DepuisOctets(const uint8_t* AOctets) {
    TypeEnteteNetFichier e;
    e.Signature = uint16_t(AOctets[0] | AOctets[1] << 8);
    e.VersionFichier = AOctets[2];
    e.SousVersionFichier = AOctets[3];
    std::memcpy(e.VersionBase, AOctets + 4, sizeof e.VersionBase);
    return e;
}

void TypeEnteteNetFichier::VersOctets(uint8_t* AOctets) const {
    AOctets[0] = uint8_t(Signature);
    AOctets[1] = uint8_t(Signature >> 8);
    AOctets[2] = VersionFichier;
    AOctets[3] = SousVersionFichier;
    std::memcpy(AOctets + 4, VersionBase, sizeof VersionBase);
}

int32_t TypeEnteteNetFichier::TailleEnteteNetBaseStockee() const {
    if (VersionFichier == 1 && SousVersionFichier == 0)
        return 4;
    if (VersionFichier == 1 && SousVersionFichier == 1)
        return 44;
    return TypeEnteteNetBase::Taille;
}

TypeEnteteNetBase TypeEnteteNetBase::DepuisOctets(const uint8_t* AOctets, int32_t ATailleStockee) {
    TypeEnteteNetBase e;
    e.NombreNetDonnees = int32_t(LireU32(AOctets));
    if (ATailleStockee == 44) {
        std::memcpy(e.IdentifiantBase, AOctets + 4, sizeof e.IdentifiantBase);
    } else if (ATailleStockee == Taille) {
        e.Flags = int32_t(LireU32(AOctets + 4));
        std::memcpy(e.IdentifiantBase, AOctets + 8, sizeof e.IdentifiantBase);
        e.Reserve = AOctets[47];
    }
    return e;
}

void TypeEnteteNetBase::VersOctets(uint8_t* AOctets, int32_t ATailleStockee) const {
    std::memset(AOctets, 0, std::size_t(ATailleStockee));
    EcrireU32(AOctets, uint32_t(NombreNetDonnees));
    if (ATailleStockee == 44) {
        std::memcpy(AOctets + 4, IdentifiantBase, sizeof IdentifiantBase);
    } else if (ATailleStockee == Taille) {
        EcrireU32(AOctets + 4, uint32_t(Flags));
        std::memcpy(AOctets + 8, IdentifiantBase, sizeof IdentifiantBase);
        AOctets[47] = Reserve;
    }
}

QString TypeEnteteNetBase::Identifiant() const {
    const int n = std::min<int>(IdentifiantBase[0], int(sizeof IdentifiantBase) - 1);
    return DepuisAnsi(reinterpret_cast<const char*>(IdentifiantBase + 1), n);
}

// --- TElementSquelette

TElementSquelette::TElementSquelette(const QString& ANom, TypeGenreElementSquelette AGenre, int64_t ADebut,
                                     int64_t ATaille, TFlux* AStream, IDecoupeurDonneesBrutes* ADecoupeurDonneesBrutes)
    : FDebut(ADebut), FTaille(ATaille), FNom(ANom), FGenre(AGenre) {
    if (!ADecoupeurDonneesBrutes)
        return;
    TGardePosition garde(AStream);
    // The bounds are checked before the buffer is made.
    if (ADebut < 0 || ATaille < 0 || ATaille > std::numeric_limits<int32_t>::max() ||
        ADebut > AStream->Size() - ATaille || AStream->Seek(ADebut, TypeOrigineFlux::soDebut) != ADebut)
        throw EReadError(TexteErreurLecture());
    QByteArray octets(qsizetype(ATaille), Qt::Uninitialized);
    if (AStream->Read(octets.data(), ATaille) != ATaille)
        throw EReadError(TexteErreurLecture());
    FInfosDonneesBrute = ADecoupeurDonneesBrutes->Decouper(AGenre, octets);
}

// --- TSqueletteNetFichier

TSqueletteNetFichier::~TSqueletteNetFichier() = default;

void TSqueletteNetFichier::AjouterElement(std::unique_ptr<TElementSquelette> AElement) {
    FElementsSquelette.push_back(std::move(AElement));
}

TElementSquelette* TSqueletteNetFichier::GetElement(int32_t APosition) const {
    if (APosition < 0 || APosition >= int32_t(FElementsSquelette.size()))
        ErreurIndexListe(APosition);
    return FElementsSquelette[std::size_t(APosition)].get();
}

int32_t TSqueletteNetFichier::GetNombreElements(TypeGenresElementSquelette AGenres) const {
    if (AGenres.EstVide())
        return int32_t(FElementsSquelette.size());
    return int32_t(std::count_if(FElementsSquelette.begin(), FElementsSquelette.end(),
                                 [&](const auto& e) { return AGenres.Contient(e->Genre()); }));
}

// --- TConstructeurSquelette

TConstructeurSquelette::TConstructeurSquelette(TSqueletteNetFichier* ASquelette,
                                               IDecoupeurDonneesBrutes* ADecoupeurDonneesBrutes)
    : FSquelette(ASquelette), FDecoupeurDonneesBrutes(ADecoupeurDonneesBrutes) {
    if (FDecoupeurDonneesBrutes)
        FSquelette->FTailleEmpreinte = FDecoupeurDonneesBrutes->GetTailleEmpreinte();
}

void TConstructeurSquelette::GererEnteteFichier(const TypeEnteteNetFichier& AEnteteFichier, bool AGestionEnteteNetBase,
                                                const TypeEnteteNetBase& AEnteteNetBase) {
    FSquelette->FEnteteNetFichier = AEnteteFichier;
    FSquelette->FGestionEnteteNetBase = AGestionEnteteNetBase;
    FSquelette->FEnteteNetBase = AEnteteNetBase;
}

void TConstructeurSquelette::PasserCharge(IFormatter* AFormatter, int64_t AFin) {
    if (AFormatter->Flux()->Seek(AFin, TypeOrigineFlux::soDebut) != AFin)
        throw EReadError(TexteErreurLecture());
}

void TConstructeurSquelette::GererParametresBase(IFormatter* AFormatter, int64_t ATaille, int64_t ATailleEntete,
                                                 int64_t ADebut) {
    FSquelette->AjouterElement(std::make_unique<TElementSquelette>(TSqueletteNetFichier::NomParametres(),
                                                                   GES_ParametresBase, ADebut, ATailleEntete + ATaille,
                                                                   AFormatter->Flux(), FDecoupeurDonneesBrutes.get()));
    PasserCharge(AFormatter, ADebut + ATailleEntete + ATaille);
}

void TConstructeurSquelette::GererNetDonnee(IFormatter* AFormatter, const QString& ANomDonnee, int64_t ATailleNetDonnee,
                                            int64_t ATailleEntete, int64_t APositionEntete) {
    const int64_t fin = APositionEntete + ATailleEntete + ATailleNetDonnee;
    FSquelette->AjouterElement(std::make_unique<TElementSquelette>(ANomDonnee, GES_NetDonnee, FPositionSignature,
                                                                   fin - FPositionSignature, AFormatter->Flux(),
                                                                   FDecoupeurDonneesBrutes.get()));
    PasserCharge(AFormatter, fin);
}

void TConstructeurSquelette::GererCommande(IFormatter* AFormatter, int64_t ATailleCommande, int64_t ATailleEntete,
                                           int64_t APositionEntete) {
    const int64_t fin = APositionEntete + ATailleEntete + ATailleCommande;
    if (!FElementCommandes) {
        // The command sections are never cut: they are appended after the save and copied as a whole.
        auto element =
            std::make_unique<TElementSquelette>(TSqueletteNetFichier::NomCommandes(), GES_Commandes, FPositionSignature,
                                                fin - FPositionSignature, AFormatter->Flux(), nullptr);
        FElementCommandes = element.get();
        FSquelette->AjouterElement(std::move(element));
    } else {
        FElementCommandes->FTaille += fin - FPositionSignature;
    }
    PasserCharge(AFormatter, fin);
}

// --- Reading and copying

std::unique_ptr<TSqueletteNetFichier> CreerSquelette(TNetDatabaseFormatter* AFormatter,
                                                     IDecoupeurDonneesBrutes* ADecoupeur) {
    TGardePosition garde(AFormatter->Flux());
    auto squelette = std::make_unique<TSqueletteNetFichier>();
    TConstructeurSquelette constructeur(squelette.get(), ADecoupeur);
    TLecteurSquelette(AFormatter, constructeur).Lire();
    return squelette;
}

void CopierSections(TNetDatabaseFormatter* ASource, const TSqueletteNetFichier& ASquelette, IFormatter* ADestination,
                    TypeGenresElementSquelette AGenres, const QStringList& ANomsExclus) {
    TFlux* source = ASource->Flux();
    TFlux* destination = ADestination->Flux();
    TGardePosition garde(source);
    const bool tous = AGenres.EstVide();
    TypeEnsembleString exclus;
    for (const QString& nom : ANomsExclus)
        exclus.Add(nom);
    auto retenu = [&](const TElementSquelette& AElement) {
        return (tous || AGenres.Contient(AElement.Genre())) &&
               !(AElement.Genre() == GES_NetDonnee && exclus.Contains(AElement.Nom()));
    };

    const TypeEnteteNetFichier& entete = ASquelette.EnteteNetFichier();
    if (tous || AGenres.Contient(GES_EnteteNetFichier)) {
        uint8_t octets[TypeEnteteNetFichier::Taille];
        entete.VersOctets(octets);
        Ecrire(destination, octets, TypeEnteteNetFichier::Taille);
    }
    if ((tous || AGenres.Contient(GES_EnteteNetBase)) && ASquelette.GestionEnteteNetBase()) {
        // The count of the data sections that stay, so that the copy passes the reader's count check.
        int32_t restants = 0;
        for (int32_t i = 0; i < ASquelette.GetNombreElements(); ++i) {
            const TElementSquelette& e = *ASquelette.GetElement(i);
            if (e.Genre() == GES_NetDonnee && !exclus.Contains(e.Nom()))
                ++restants;
        }
        TypeEnteteNetBase enteteBase = ASquelette.EnteteNetBase();
        enteteBase.NombreNetDonnees = restants;
        // In the form the file header announces, so that the copy reads back.
        const int32_t taille = entete.TailleEnteteNetBaseStockee();
        uint8_t octets[TypeEnteteNetBase::Taille];
        enteteBase.VersOctets(octets, taille);
        Ecrire(destination, octets, taille);
    }
    for (int32_t i = 0; i < ASquelette.GetNombreElements(); ++i) {
        const TElementSquelette& e = *ASquelette.GetElement(i);
        if (!retenu(e))
            continue;
        if (source->Seek(e.Debut(), TypeOrigineFlux::soDebut) != e.Debut() ||
            destination->CopierDepuis(*source, e.Taille()) != e.Taille())
            throw EExceptionEcritureFichier();
    }
}

} // namespace vsm
