#include "core/values/Parametre.h"

#include "core/meta/ListeMetaInfo.h"

namespace vsm {

namespace {

TObjetSerialisable* CreerAucun(bool) { return nullptr; }

template <class T>
TCustomParametre* CreerParametreNomme(const QString& ANom, bool ALiberationAutomatique) {
    TParametre<T>* p = Creer<TParametre<T>>(ANom);
    if (!ALiberationAutomatique)
        p->AnnulerLiberationAutomatique();
    return p;
}

template <class T>
TObjetSerialisable* CreerParametre(bool ALiberationAutomatique) {
    return CreerParametreNomme<T>(QString(), ALiberationAutomatique);
}

template <class T>
inline constexpr const char* NomClasseParametre = nullptr;
template <>
inline constexpr const char* NomClasseParametre<TValeurBooleen> = "TParametreBooleen";
template <>
inline constexpr const char* NomClasseParametre<TValeurCardinal> = "TParametreCardinal";
template <>
inline constexpr const char* NomClasseParametre<TValeurInteger> = "TParametreInteger";
template <>
inline constexpr const char* NomClasseParametre<TValeurInt64> = "TParametreInt64";
template <>
inline constexpr const char* NomClasseParametre<TValeurReal> = "TParametreReal";
template <>
inline constexpr const char* NomClasseParametre<TValeurDateTime> = "TParametreDateTime";
template <>
inline constexpr const char* NomClasseParametre<TValeurString> = "TParametreString";
template <>
inline constexpr const char* NomClasseParametre<TValeurDomaine> = "TParametreDomaine";
template <>
inline constexpr const char* NomClasseParametre<TValeurObject> = "TParametreObject";

} // namespace

constinit const TClasseParametre TCustomParametre::Classe = {
    {{"TCustomParametre", &TObjetSerialisable::Classe}, &CreerAucun, &TCustomParametre::DeclarerInstanciateurs},
    nullptr,
    nullptr};

template <class T>
constinit const TClasseParametre TParametre<T>::Classe = {
    {{NomClasseParametre<T>, &TCustomParametre::Classe}, &CreerParametre<T>, nullptr},
    &T::Descripteur(),
    &CreerParametreNomme<T>};

template class TParametre<TValeurBooleen>;
template class TParametre<TValeurCardinal>;
template class TParametre<TValeurInteger>;
template class TParametre<TValeurInt64>;
template class TParametre<TValeurReal>;
template class TParametre<TValeurDateTime>;
template class TParametre<TValeurString>;
template class TParametre<TValeurDomaine>;
template class TParametre<TValeurObject>;

TCustomParametre::TCustomParametre(const QString& ANom, bool ALiberationAutomatique)
    : TObjetSerialisable(ALiberationAutomatique), FNom(ANom) {}

TCustomParametre::~TCustomParametre() = default;

void TCustomParametre::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EcrireMarqueur(AFormateur);
    AFormateur->EcrireChaine(FNom);
    AFormateur->EcrireBooleen(FLibererValeur);
    AFormateur->EcrireEntier(FReserve);
    SerialiserDonnee(AFormateur, AFormat);
}

void TCustomParametre::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    LireMarqueur(AFormateur);
    QString nom;
    AFormateur->LireChaine(nom);
    FNom = nom;
    AFormateur->LireBooleen(FLibererValeur);
    AFormateur->LireEntier(FReserve);
    DeserialiserDonnee(AFormateur, AFormat);
}

void TCustomParametre::SerialiserDonnee(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    Descripteur().Serialiser(ValeurBrute(), AFormateur, AFormat);
}

void TCustomParametre::DeserialiserDonnee(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TValeurLocale lue(Descripteur());
    Descripteur().Deserialiser(lue.Adresse(), AFormateur, AFormat);
    RemplacerValeur(lue.Adresse());
}

void TCustomParametre::RemplacerValeur(const void* AValeur) {
    const TDescripteurValeur& d = Descripteur();
    void* valeur = ValeurBrute();
    if (valeur == AValeur)
        return;
    // The same object again: freeing the old value would free the new one.
    if (d.EstObjet &&
        *static_cast<TObjetInterfacable* const*>(valeur) == *static_cast<TObjetInterfacable* const*>(AValeur))
        return;
    d.Vider(valeur, FLibererValeur);
    d.Affecter(valeur, AValeur);
}

void TCustomParametre::ViderValeurFinale() { Descripteur().Vider(ValeurBrute(), FLibererValeur); }

void TCustomParametre::Assign(TCustomParametre* ASource) {
    if (ASource == this)
        return;
    if (!ASource || ASource->ClasseParametre() != ClasseParametre())
        ErreurTranstypage();
    RemplacerValeur(ASource->ValeurBrute());
    FNom = ASource->FNom;
    // Two boxes freeing one object would free it twice: the source keeps it.
    FLibererValeur = Descripteur().EstObjet ? false : ASource->FLibererValeur;
}

QString TCustomParametre::TracerDonnee(TCustomTraceur* ATraceur) {
    if (!FTraceActive)
        return QString();
    return TracerValeur(Descripteur(), ValeurBrute(), ATraceur);
}

QString TCustomParametre::TracerComplement(bool, TCustomTraceur*) { return QString(); }

QString TCustomParametre::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    if (!FTraceActive)
        return QString();
    TCustomTraceur* traceur = ATraceur ? ATraceur : TraceurParDefautValeurs();
    if (!traceur)
        return QString();
    QString r = traceur->TracerDebutParagraphe(QStringLiteral("classe"), QString::fromLatin1(ClasseParametre()->Nom));
    traceur->SetIndentation(traceur->Indentation() + 1);
    r += TracerDonnee(traceur);
    r += TracerComplement(AComplet, traceur);
    traceur->SetIndentation(traceur->Indentation() - 1);
    r += traceur->TracerFinParagraphe(QStringLiteral("classe"));
    return r;
}

QString TCustomParametre::TracerDefaut() {
    if (!FTraceActive)
        return QString();
    return Tracer(false, TraceurParDefautValeurs());
}

IPtr<IMetaInfoClasse> TCustomParametre::DeclarerMetaInfoClasse(const TClasseParametre* AClasse) {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> mi = TObjetSerialisable::DeclarerMetaInfoClasse(AClasse);
    if (!mi || !AClasse->Descripteur || Supports<IAvecMetaInfoTypeDonnee>(mi))
        return mi;
    IPtr<IMetaInfo> type = AClasse->Descripteur->DeclarerMetaInfo();
    mi->AjouterExtension(IAvecMetaInfoTypeDonnee::IID,
                         static_cast<IAvecConteneur*>(Creer<TAvecMetaInfoTypeDonnee>(type, mi.get())));
    // The first box class declared for a value type stays its box class.
    if (type && !Supports<IAvecClasseParametre>(type))
        type->AjouterExtension(IAvecClasseParametre::IID,
                               static_cast<IAvecConteneur*>(Creer<TAvecClasseParametre>(mi.get())));
    return mi;
}

void TCustomParametre::DeclarerInstanciateurs(const TClasseObjetSerialisable* AClasse,
                                              IMetaInfoClasse* AMetaInfoClasse) {
    const TClasseParametre* classe = static_cast<const TClasseParametre*>(AClasse);
    AMetaInfoClasse->AjouterExtension(IInstanciateur::IID,
                                      static_cast<IAvecConteneur*>(Creer<TInstanciateurParametre>(classe)));
    AMetaInfoClasse->AjouterExtension(IInstanciateurParametre::IID,
                                      static_cast<IAvecConteneur*>(Creer<TInstanciateurParametre>(classe)));
}

void TCustomParametre::DeclarerClassesParametres() {
    for (const TClasseParametre* c :
         {&TParametreBooleen::Classe, &TParametreInteger::Classe, &TParametreCardinal::Classe,
          &TParametreString::Classe, &TParametreReal::Classe, &TParametreDateTime::Classe, &TParametreInt64::Classe,
          &TParametreDomaine::Classe, &TParametreObject::Classe})
        DeclarerMetaInfoClasse(c);
}

IPtr<ICustomParametre> TCustomParametre::InstancierPourMetaInfo(IMetaInfo* AMetaInfoType, const QString& ANom) {
    IPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(AMetaInfoType);
    if (!lien)
        return nullptr;
    IPtr<IInstanciateurParametre> instanciateur = Supports<IInstanciateurParametre>(lien->GetMetaInfoClasseParametre());
    if (!instanciateur)
        return nullptr;
    return instanciateur->InstancierParametre(ANom);
}

IPtr<ICustomParametre> TCustomParametre::InstancierParNomType(const QString& ANomType, const QString& ANom) {
    IPtr<IMetaInfo> type;
    {
        TVerrouMetaInfo verrou;
        type = TSingletonMetaInfo::GetMetaInfoParNom(ANomType);
    }
    return type ? InstancierPourMetaInfo(type.get(), ANom) : nullptr;
}

IPtr<ICustomParametre> TCustomParametre::InstancierPourClasse(const TClassInfo* AClasse, const QString& ANom) {
    for (const TClassInfo* c = AClasse; c; c = c->Parent) {
        IPtr<IMetaInfoClasse> mi = TSingletonMetaInfo::GetMetaInfoClasse(c);
        IPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(mi);
        if (lien && lien->GetMetaInfoClasseParametre())
            return InstancierPourMetaInfo(mi.get(), ANom);
    }
    return nullptr;
}

TObjetInterfacable* TInstanciateurParametre::Instancier() {
    const TClasseParametre* classe = static_cast<const TClasseParametre*>(Classe());
    return classe->CreateNom ? classe->CreateNom(QString(), true) : nullptr;
}

IPtr<ICustomParametre> TInstanciateurParametre::InstancierParametre(const QString& ANom) {
    const TClasseParametre* classe = static_cast<const TClasseParametre*>(Classe());
    if (!classe->CreateNom)
        return nullptr;
    return IPtr<ICustomParametre>(classe->CreateNom(ANom, true));
}

TAvecMetaInfoTypeDonnee::TAvecMetaInfoTypeDonnee(IPtr<IMetaInfo> AMetaInfoType, IMetaInfoClasse* AClasseHote)
    : TObjetInterfacable(true), FMetaInfoType(std::move(AMetaInfoType)), FClasseHote(AClasseHote) {}

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee() {
    if (!FMetaInfoType)
        return;
    IPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(FMetaInfoType);
    if (lien && lien->GetMetaInfoClasseParametre() == FClasseHote)
        lien->SetMetaInfoClasseParametre(nullptr);
}

} // namespace vsm
