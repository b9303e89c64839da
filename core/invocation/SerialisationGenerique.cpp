#include "core/invocation/SerialisationGenerique.h"

#include "core/meta/Formatter.h"
#include "platform/rtl/ComparaisonLocale.h"

namespace vsm {

namespace {
constexpr const char* NomsModes[] = {"mpEntrant", "mpSortant", "mpParReference"};

template <class F>
void Bloc(IFormatter* AFormateur, const char* ANom, F AEcrire) {
    AFormateur->DebutEcritureBloc(QString::fromLatin1(ANom));
    AEcrire();
    AFormateur->FinEcritureBloc();
}
} // namespace

constinit const TTypeInfo TypeInfoTypeModeParametre{.Kind = tkEnumeration,
                                                    .Nom = "TypeModeParametre",
                                                    .Taille = 1,
                                                    .OrdType = TOrdType::otUByte,
                                                    .MinValue = 0,
                                                    .MaxValue = 2,
                                                    .NomsValeurs = NomsModes};
constinit const TTypeInfo TypeInfoTypeModesParametre{.Kind = tkSet,
                                                     .Nom = "TypeModesParametre",
                                                     .Taille = 1,
                                                     .OrdType = TOrdType::otUByte,
                                                     .MinValue = 0,
                                                     .MaxValue = 2,
                                                     .TypeElement = &TypeInfoTypeModeParametre,
                                                     .TailleElement = 1};

TConteneurParametre::~TConteneurParametre() = default;

// ---- TInfoParametreServiceInvocable ---------------------------------------

TInfoParametreServiceInvocable::TInfoParametreServiceInvocable(const QString& ANom, int32_t AOffset,
                                                               TypeModesParametre AModes,
                                                               IPtr<ISerialisateurParametre> ASerialisateur)
    : FNom(ANom), FOffset(AOffset), FModes(AModes), FSerialisateur(std::move(ASerialisateur)) {}

ISerialisateurParametre* TInfoParametreServiceInvocable::SerialisateurRequis() const {
    if (!FSerialisateur)
        throw EInvalidOperation(QStringLiteral("Erreur interne : le paramètre %1 n'a pas de sérialisateur").arg(FNom));
    return FSerialisateur.get();
}

TConteneurParametre* TInfoParametreServiceInvocable::CreerConteneurEx() {
    return SerialisateurRequis()->CreerConteneur(FNom);
}

void TInfoParametreServiceInvocable::DetruireConteneurEx(TConteneurParametre* AConteneur, bool ALibererValeur) {
    SerialisateurRequis()->DetruireConteneur(AConteneur, ALibererValeur && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::CopierMemoireEx(const void* APtrSrc, void* APtrDst, bool ALibererDst) {
    SerialisateurRequis()->CopierMemoire(APtrSrc, APtrDst, ALibererDst && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::ReinitialiserMemoireEx(void* APtrValeur, bool ALibererValeur) {
    SerialisateurRequis()->ReinitialiserMemoire(APtrValeur, ALibererValeur && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::ConteneurVersFormateurEx(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                              bool ASurPlace) {
    SerialisateurRequis()->ConteneurVersFormateur(AConteneur, AFormateur, ASurPlace);
}

void TInfoParametreServiceInvocable::FormateurVersConteneurEx(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                              bool ASurPlace) {
    SerialisateurRequis()->FormateurVersConteneur(AConteneur, AFormateur, ASurPlace);
}

void TInfoParametreServiceInvocable::LireAutresParametresSurPileEx(void* APtrPile, int32_t ATaillePile,
                                                                   TConteneurParametre* AConteneur) {
    SerialisateurRequis()->LireAutresParametresSurPile(APtrPile, ATaillePile, AConteneur);
}

void TInfoParametreServiceInvocable::EcrireAutresParametresSurPileEx(void* APtrPile, int32_t ATaillePile,
                                                                     TConteneurParametre* AConteneur) {
    SerialisateurRequis()->EcrireAutresParametresSurPile(APtrPile, ATaillePile, AConteneur);
}

int32_t TInfoParametreServiceInvocable::TailleMemoireEx() { return SerialisateurRequis()->TailleMemoire(); }

int32_t TInfoParametreServiceInvocable::TailleSurPile() { return (TailleMemoireEx() + 3) & ~3; }

void* TInfoParametreServiceInvocable::GetAdresseValeurSurPile(void* APtrPile, int32_t ATaillePile) const {
    if (!APtrPile || FOffset < 0 || FOffset % 4 != 0 || FOffset + 4 > ATaillePile)
        return nullptr;
    return static_cast<void**>(APtrPile)[FOffset / 4];
}

void TInfoParametreServiceInvocable::SetAdresseValeurSurPile(void* APtrPile, int32_t ATaillePile,
                                                             void* AAdresse) const {
    if (!APtrPile || FOffset < 0 || FOffset % 4 != 0 || FOffset + 4 > ATaillePile)
        throw EInvalidOperation(
            QStringLiteral("Erreur interne : la place %1 du paramètre %2 est hors du bloc").arg(FOffset).arg(FNom));
    static_cast<void**>(APtrPile)[FOffset / 4] = AAdresse;
}

bool TInfoParametreServiceInvocable::RetourSurPlace() const {
    return FModes == TypeModesParametre{mpEntrant, mpSortant};
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->EcrireChaine(FNom);
    AFormateur->EcrireEntier(FOffset);
    AFormateur->EcrireByte(FModes.Bits);
    AFormateur->EcrireInterface(FSerialisateur.get(), AFormat);
    AFormateur->EcrireBooleen(FNePasLibererLaValeur);
    AFormateur->EcrireBooleen(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->LireChaine(FNom);
    AFormateur->LireEntier(FOffset);
    uint8_t modes = 0;
    AFormateur->LireByte(modes);
    FModes.Bits = modes & 7;
    IPtr<IInterface> lu = AFormateur->LireInterface(AFormat);
    FSerialisateur = Supports<ISerialisateurParametre>(lu);
    AFormateur->LireBooleen(FNePasLibererLaValeur);
    AFormateur->LireBooleen(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::TracerInfoInvocation(IFormatter* AFormateur,
                                                          TypeClasseFormatSerialisation AFormat) {
    Bloc(AFormateur, "Classe", [&] { AFormateur->EcrireChaine(QStringLiteral("TInfoParametreServiceInvocable")); });
    Bloc(AFormateur, "Nom", [&] { AFormateur->EcrireChaine(FNom); });
    Bloc(AFormateur, "Offset", [&] { AFormateur->EcrireEntier(FOffset); });
    Bloc(AFormateur, "Modes", [&] { AFormateur->EcrireValeur(&FModes, &TypeInfoTypeModesParametre); });
    Bloc(AFormateur, "Serialisateur", [&] {
        if (IPtr<IFSTraceInfoInvocation> trace = Supports<IFSTraceInfoInvocation>(FSerialisateur))
            trace->TracerInfoInvocation(AFormateur, AFormat);
    });
    Bloc(AFormateur, "NePasLibererLaValeur", [&] { AFormateur->EcrireBooleen(FNePasLibererLaValeur); });
    Bloc(AFormateur, "PlusieursParametres", [&] { AFormateur->EcrireBooleen(FPlusieursParametres); });
}

// ---- TypeListeInfoParametresServiceInvocable ------------------------------

int32_t TypeListeInfoParametresServiceInvocable::CreerInfoParametres(int32_t ANombreParametres) {
    const int32_t avant = Nombre();
    for (int32_t i = 0; i < ANombreParametres; ++i)
        FInfoParametres.push_back(new TInfoParametreServiceInvocable);
    return avant;
}

void TypeListeInfoParametresServiceInvocable::AjouterInfoParametre(TInfoParametreServiceInvocable* AInfoParametre) {
    FInfoParametres.push_back(AInfoParametre);
}

void TypeListeInfoParametresServiceInvocable::Vider() {
    if (FProprietaireInfoParametres)
        for (TInfoParametreServiceInvocable* p : FInfoParametres)
            delete p;
    FInfoParametres.clear();
}

TInfoParametreServiceInvocable* TypeListeInfoParametresServiceInvocable::Element(int32_t AIndice) const {
    if (AIndice < 0 || AIndice >= Nombre())
        throw EListError(QStringLiteral("Indice de liste hors limites (%1)").arg(AIndice));
    return FInfoParametres[size_t(AIndice)];
}

TypeTableauInfoParametres
TypeListeInfoParametresServiceInvocable::GetListeInfoParametreDeNom(const QString& ANom) const {
    const qsizetype point = ANom.indexOf(QLatin1Char('.'));
    const QString tete = point < 0 ? ANom : ANom.left(point);
    TInfoParametreServiceInvocable* trouve = nullptr;
    for (TInfoParametreServiceInvocable* p : FInfoParametres)
        if (AnsiSameText(p->Nom(), tete)) {
            trouve = p;
            break;
        }
    if (!trouve)
        return {};
    TypeTableauInfoParametres resultat;
    if (point >= 0) {
        IPtr<ISerialisateurAvecSousParametres> sous =
            Supports<ISerialisateurAvecSousParametres>(trouve->Serialisateur());
        if (!sous)
            return {};
        resultat = sous->GetListeInfoParametreDeNom(ANom.mid(point + 1));
        if (resultat.empty())
            return {};
    }
    resultat.push_back(trouve);
    return resultat;
}

void TypeListeInfoParametresServiceInvocable::Serialiser(IFormatter* AFormateur,
                                                         TypeClasseFormatSerialisation AFormat) {
    AFormateur->EcrireEntier(Nombre());
    for (TInfoParametreServiceInvocable* p : FInfoParametres)
        p->Serialiser(AFormateur, AFormat);
}

void TypeListeInfoParametresServiceInvocable::Deserialiser(IFormatter* AFormateur,
                                                           TypeClasseFormatSerialisation AFormat) {
    Vider();
    FProprietaireInfoParametres = true;
    int32_t nombre = 0;
    AFormateur->LireEntier(nombre);
    // Each description takes at least 8 bytes: a count beyond the stream is a damaged stream.
    if (nombre < 0 || (AFormateur->Flux() && nombre > AFormateur->Flux()->Size()))
        ErreurLectureFlux();
    CreerInfoParametres(nombre);
    for (TInfoParametreServiceInvocable* p : FInfoParametres)
        p->Deserialiser(AFormateur, AFormat);
}

void TypeListeInfoParametresServiceInvocable::TracerInfoInvocation(IFormatter* AFormateur,
                                                                   TypeClasseFormatSerialisation AFormat) {
    for (TInfoParametreServiceInvocable* p : FInfoParametres)
        Bloc(AFormateur, "Parametre", [&] { p->TracerInfoInvocation(AFormateur, AFormat); });
}

// ---- TInfoMethodeServiceInvocable -----------------------------------------

void TInfoMethodeServiceInvocable::NoterParametreInterface() {
    FOffsetInterface = FTaillePile + 8;
    FTaillePile += 4;
}

TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::InfoParametre(const QString& ANom) const {
    TypeTableauInfoParametres liste = GetListeInfoParametreDeNom(ANom);
    return liste.empty() ? nullptr : liste.front();
}

namespace {
[[noreturn]] void ParametreInconnu(const QString& AMethode, const QString& ANom) {
    throw EArgumentException(
        QStringLiteral("Erreur interne : l'opération %1 n'a pas de paramètre %2").arg(AMethode, ANom));
}
} // namespace

IPtr<ISerialisateurParametre> TInfoMethodeServiceInvocable::GetSerialisateurParametre(const QString& ANom) const {
    TInfoParametreServiceInvocable* p = InfoParametre(ANom);
    if (!p)
        ParametreInconnu(FNom, ANom);
    return IPtr<ISerialisateurParametre>(p->Serialisateur());
}

void TInfoMethodeServiceInvocable::SetSerialisateurParametre(const QString& ANom,
                                                             IPtr<ISerialisateurParametre> ASerialisateur) {
    TInfoParametreServiceInvocable* p = InfoParametre(ANom);
    if (!p)
        ParametreInconnu(FNom, ANom);
    p->SetSerialisateur(std::move(ASerialisateur));
}

int32_t TInfoMethodeServiceInvocable::IndiceArgument(int32_t AIndice) const {
    int32_t speciaux = 0;
    for (int32_t i = 0; i < NombreParametres(); ++i) {
        const QString& nom = FInfoParametres.Element(i)->Nom();
        const bool resultat = nom == QLatin1String("Result") && (i == 0 || i == NombreParametres() - 1);
        const bool statut = i == 0 && nom == QLatin1String("HResult");
        if (i == AIndice)
            return resultat ? -1 : statut ? -2 : i - speciaux;
        if (resultat || statut)
            ++speciaux;
    }
    return -2;
}

void TInfoMethodeServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->EcrireChaine(FNom);
    AFormateur->EcrireEntier(FTaillePile);
    AFormateur->EcrireBooleen(FResultatDansEax);
    AFormateur->EcrireEntier(FAutorisationsSpeciales);
    AFormateur->EcrireEntier(FOffsetInterface);
    FInfoParametres.Serialiser(AFormateur, AFormat);
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->LireChaine(FNom);
    AFormateur->LireEntier(FTaillePile);
    AFormateur->LireBooleen(FResultatDansEax);
    AFormateur->LireEntier(FAutorisationsSpeciales);
    AFormateur->LireEntier(FOffsetInterface);
    FInfoParametres.Deserialiser(AFormateur, AFormat);
}

void TInfoMethodeServiceInvocable::TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    Bloc(AFormateur, "Classe", [&] { AFormateur->EcrireChaine(QStringLiteral("TInfoMethodeServiceInvocable")); });
    Bloc(AFormateur, "Nom", [&] { AFormateur->EcrireChaine(FNom); });
    Bloc(AFormateur, "TaillePile", [&] { AFormateur->EcrireEntier(FTaillePile); });
    Bloc(AFormateur, "ResultatDansEax", [&] { AFormateur->EcrireBooleen(FResultatDansEax); });
    Bloc(AFormateur, "AutorisationsSpeciales", [&] { AFormateur->EcrireEntier(FAutorisationsSpeciales); });
    Bloc(AFormateur, "OffsetInterface", [&] { AFormateur->EcrireEntier(FOffsetInterface); });
    Bloc(AFormateur, "Parametres", [&] { FInfoParametres.TracerInfoInvocation(AFormateur, AFormat); });
}

// ---- TInfoServiceInvocable ------------------------------------------------

TInfoServiceInvocable::~TInfoServiceInvocable() { SetNombreMethodes(0); }

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeDIndice(int32_t AIndice) {
    if (AIndice < 0 || AIndice >= NombreMethodes())
        return nullptr;
    return FMethodes[size_t(AIndice)];
}

int32_t TInfoServiceInvocable::IndiceMethodeDeNom(const QString& ANom) {
    for (size_t i = 0; i < FMethodes.size(); ++i)
        if (AnsiSameText(FMethodes[i]->Nom(), ANom))
            return int32_t(i);
    return -1;
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeDeNom(const QString& ANom) {
    return GetInfoMethodeDIndice(IndiceMethodeDeNom(ANom));
}

bool TInfoServiceInvocable::AsynchronePossible(bool AStrict) {
    for (TInfoMethodeServiceInvocable* m : FMethodes)
        for (int32_t i = 0; i < m->NombreParametres(); ++i) {
            TypeModesParametre modes = m->IEmeInfoParametre(i)->Modes();
            if (modes.Contient(mpSortant) && (AStrict || !modes.Contient(mpEntrant)))
                return false;
        }
    return true;
}

void TInfoServiceInvocable::SetNombreMethodes(int32_t ANombre) {
    if (ANombre < 0)
        ANombre = 0;
    while (NombreMethodes() > ANombre) {
        delete FMethodes.back();
        FMethodes.pop_back();
    }
    while (NombreMethodes() < ANombre)
        FMethodes.push_back(new TInfoMethodeServiceInvocable);
}

void TInfoServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->EcrireGuid(FGuidService);
    AFormateur->EcrireChaine(FNomService);
    AFormateur->EcrireEntier(NombreMethodes());
    for (TInfoMethodeServiceInvocable* m : FMethodes)
        m->Serialiser(AFormateur, AFormat);
}

void TInfoServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->LireGuid(FGuidService);
    AFormateur->LireChaine(FNomService);
    int32_t nombre = 0;
    AFormateur->LireEntier(nombre);
    if (nombre < 0 || (AFormateur->Flux() && nombre > AFormateur->Flux()->Size()))
        ErreurLectureFlux();
    SetNombreMethodes(nombre);
    for (TInfoMethodeServiceInvocable* m : FMethodes)
        m->Deserialiser(AFormateur, AFormat);
}

void TInfoServiceInvocable::TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    Bloc(AFormateur, "GuidService", [&] { AFormateur->EcrireGuid(FGuidService); });
    Bloc(AFormateur, "NomService", [&] { AFormateur->EcrireChaine(FNomService); });
    Bloc(AFormateur, "Methodes", [&] {
        for (TInfoMethodeServiceInvocable* m : FMethodes)
            Bloc(AFormateur, "Methode", [&] { m->TracerInfoInvocation(AFormateur, AFormat); });
    });
}

TInfoServiceInvocable* ObjetInfoService(IInfoServiceInvocable* AInfo) {
    return dynamic_cast<TInfoServiceInvocable*>(ObjetDe(AInfo));
}

} // namespace vsm
