#include "store/commands/Serializable.h"

#include "core/meta/ListeMetaInfo.h"
#include "platform/rtl/Format.h"
#include "store/commands/ParametresComplementaires.h"

#include <algorithm>

namespace vsm {

namespace {

TProprietePubliee* CreerProprietePubliee() { return new TProprietePubliee(); }

QString Texte(const char* ATexte) { return QString::fromUtf8(ATexte ? ATexte : ""); }

// The instanciator of the box class linked to a value type's entry, or null.
IPtr<IInstanciateurParametre> InstanciateurDuType(IMetaInfo* AMetaInfoType) {
    IPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(AMetaInfoType);
    if (!lien || !lien->GetMetaInfoClasseParametre())
        return nullptr;
    return Supports<IInstanciateurParametre>(lien->GetMetaInfoClasseParametre());
}

// For a class: the nearest class of its chain that has a box class.
IPtr<IInstanciateurParametre> InstanciateurDeClasse(const TClassInfo* AClasse) {
    for (const TClassInfo* c = AClasse; c; c = c->Parent) {
        IPtr<IMetaInfoClasse> mi = TSingletonMetaInfo::GetMetaInfoClasse(c);
        if (IPtr<IInstanciateurParametre> i = InstanciateurDuType(mi.get()))
            return i;
    }
    return nullptr;
}

} // namespace

// TProprietePubliee

constinit const TClasseProprietePubliee TProprietePubliee::ClasseInfo = {
    {"TProprietePubliee", &ClasseTObjetInterfacable}, &CreerProprietePubliee};

void TProprietePubliee::Initialiser(const TClassInfo* AOwner, bool AStocke, const TClassInfo* AClasse, TTypeKind AType,
                                    const QString& ANomDuType, const QString& ANom) {
    FOwner = AOwner;
    FStocke = AStocke;
    FClasse = AClasse ? AClasse : &ClasseTObject;
    FType = AType;
    FNomDuType = ANomDuType;
    FLibelle = ANom;
}

void TProprietePubliee::InitialiserDepuis(const TClassInfo* AOwner, const TDeclarationProprietePubliee& ADeclaration) {
    Initialiser(AOwner, ADeclaration.Stocke, ADeclaration.Type == tkClass ? ADeclaration.Classe : nullptr,
                ADeclaration.Type, Texte(ADeclaration.NomDuType), Texte(ADeclaration.Nom));
}

QString TProprietePubliee::TracerAttributs(TCustomTraceur* ATraceur) {
    QString r = ATraceur->TracerAttribut(QStringLiteral("Libelle"), FLibelle);
    r += ATraceur->TracerAttribut(QStringLiteral("NomDuType"), FNomDuType);
    r += ATraceur->TracerAttribut(QStringLiteral("Type"), QString::fromLatin1(NomTypeKind(FType)));
    if (FType == tkClass)
        r += ATraceur->TracerAttribut(QStringLiteral("Classe"), Texte(FClasse->Nom));
    return r;
}

QString TProprietePubliee::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    return TCustomTracable::TracerObjet(this, Texte(ClasseInfo.Nom), AComplet, ATraceur);
}

QString TProprietePubliee::TracerPropriete(TProprietePubliee* AEntree, bool AComplet, TCustomTraceur* ATraceur) {
    TCustomTraceur* traceur = ATraceur ? ATraceur : TraceurGlobal();
    if (!AEntree)
        return traceur->TracerChaine(QStringLiteral("NULL"));
    return AEntree->Tracer(AComplet, traceur);
}

// TListeProprietesPubliees

TListeProprietesPubliees::TListeProprietesPubliees(const TInfosProprietesPubliees* AClasseParente,
                                                   const TClasseProprietePubliee* AClasseElements)
    : FClasseElements(AClasseElements ? AClasseElements : &TProprietePubliee::ClasseInfo) {
    if (!AClasseParente)
        return;
    FClasseParente = AClasseParente->Classe;
    Ajouter(AClasseParente);
}

TListeProprietesPubliees::~TListeProprietesPubliees() {
    for (TProprietePubliee* p : FElements)
        p->Detruire();
}

TProprietePubliee* TListeProprietesPubliees::NouvelleEntree() const {
    TProprietePubliee* p = FClasseElements->Create();
    p->MarquerConstruit();
    return p;
}

void TListeProprietesPubliees::AjouterProprieteVide() { FElements.push_back(NouvelleEntree()); }

// The parent's properties first; a class's own properties continue after the
// highest position taken so far unless they name their position.
void TListeProprietesPubliees::Ajouter(const TInfosProprietesPubliees* AInfos) {
    if (AInfos->Parent)
        Ajouter(AInfos->Parent);
    int32_t position = int32_t(FElements.size());
    for (const TDeclarationProprietePubliee& d : AInfos->Proprietes) {
        if (d.Position >= 0)
            position = d.Position;
        while (int32_t(FElements.size()) < position)
            AjouterProprieteVide();
        if (position < int32_t(FElements.size())) {
            FElements[size_t(position)]->InitialiserDepuis(AInfos->Classe, d);
        } else {
            TProprietePubliee* p = NouvelleEntree();
            p->InitialiserDepuis(AInfos->Classe, d);
            FElements.push_back(p);
        }
        ++position;
    }
}

// TInstanciateurParametres

void TInstanciateurParametres::Ajouter(const QString& ANom, IInstanciateurParametre* AInstanciateur) {
    FNoms.push_back(ANom);
    FInstanciateurs.emplace_back(AInstanciateur);
}

std::vector<IPtr<ICustomParametre>> TInstanciateurParametres::CreerParametres() {
    std::vector<IPtr<ICustomParametre>> parametres;
    parametres.reserve(FNoms.size());
    for (size_t i = 0; i < FNoms.size(); ++i)
        parametres.push_back(FInstanciateurs[i]->InstancierParametre(FNoms[i]));
    return parametres;
}

// TSerializable

TSerializable::~TSerializable() = default;

void TSerializable::DeclarerClassesParametres() {
    for (const TClasseParametre* c :
         {&TParametreCardinal::Classe, &TParametreInteger::Classe, &TParametreInt64::Classe, &TParametreBooleen::Classe,
          &TParametreSingle::Classe, &TParametreReal::Classe, &TParametreDuree::Classe, &TParametreString::Classe,
          &TParametreDateTime::Classe, &TParametreObject::Classe, &TParametreInterface::Classe})
        TCustomParametre::DeclarerMetaInfoClasse(c);
}

void TSerializable::DeclarerParametres(IInstanciateurParametres* AInstanciateur) {
    TListeProprietesPubliees liste(ClasseSerializable()->Proprietes);
    for (int i = 0; i < liste.Count(); ++i) {
        TProprietePubliee* p = liste.Items(i);
        if (p->EstVide())
            continue;
        IPtr<IInstanciateurParametre> instanciateur;
        if (p->Type() == tkClass) {
            instanciateur = InstanciateurDeClasse(p->Classe());
        } else {
            IPtr<IMetaInfo> type = TSingletonMetaInfo::GetMetaInfoParNom(
                p->Type() == tkInterface ? QStringLiteral("IINTERFACE") : p->NomDuType());
            if (type)
                instanciateur = InstanciateurDuType(type.get());
        }
        if (!instanciateur)
            throw Exception(
                Format(QStringLiteral("Les méta-informations de nom \"%s\" sont incomplètes ou manquantes."),
                       {p->NomDuType()}));
        AInstanciateur->Ajouter(p->Libelle(), instanciateur.get());
    }
}

IPtr<IMetaInfoClasse> TSerializable::GetMetaInfoClasse() {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> mi = TObjetSerialisable::GetMetaInfoClasse();
    if (mi && !Supports<IInstanciateurParametres>(mi)) {
        // Attached only once complete: a refused property leaves no partial
        // description for the next instances to trust.
        TInstanciateurParametres* objet = Creer<TInstanciateurParametres>();
        IPtr<IInstanciateurParametres> instanciateur(objet);
        DeclarerClassesParametres();
        DeclarerParametres(objet);
        mi->AjouterExtension(IInstanciateurParametres::IID, objet);
    }
    return mi;
}

const std::vector<IPtr<ICustomParametre>>& TSerializable::Parametres() {
    if (!FParametresCrees) {
        TVerrouMetaInfo verrou;
        IPtr<IMetaInfoClasse> mi = GetMetaInfoClasse();
        IPtr<IInstanciateurParametres> instanciateur = Supports<IInstanciateurParametres>(mi);
        if (instanciateur)
            FParametres = instanciateur->CreerParametres();
        FParametresCrees = true;
    }
    return FParametres;
}

TCustomParametre* TSerializable::Parametre(int AIndice) {
    const std::vector<IPtr<ICustomParametre>>& p = Parametres();
    if (AIndice < 0 || AIndice >= int(p.size()) || !p[size_t(AIndice)])
        ErreurTranstypage();
    return p[size_t(AIndice)]->GetObjet();
}

bool TSerializable::GetBooleen(int AIndice) { return ParametreDe<TParametreBooleen>(AIndice)->GetValeur(); }
void TSerializable::SetBooleen(int AIndice, bool AValeur) {
    ParametreDe<TParametreBooleen>(AIndice)->SetValeur(AValeur);
}
QString TSerializable::GetChaine(int AIndice) { return ParametreDe<TParametreString>(AIndice)->GetValeur(); }
void TSerializable::SetChaine(int AIndice, const QString& AValeur) {
    ParametreDe<TParametreString>(AIndice)->SetValeur(AValeur);
}
IPtr<IInterface> TSerializable::GetInterface(int AIndice) {
    return ParametreDe<TParametreInterface>(AIndice)->GetValeur();
}
void TSerializable::SetInterface(int AIndice, const IPtr<IInterface>& AValeur) {
    ParametreDe<TParametreInterface>(AIndice)->SetValeur(AValeur);
}

void TSerializable::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Serialiser(AFormatter, AFormat);
    for (const IPtr<ICustomParametre>& p : Parametres())
        vsm::Serialiser(AFormat, p.get(), AFormatter);
}

void TSerializable::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Deserialiser(AFormatter, AFormat);
    for (const IPtr<ICustomParametre>& p : Parametres())
        vsm::Deserialiser(AFormat, p.get(), AFormatter);
}

IPtr<ITracable> TSerializable::Tracable() {
    if (!FTracable)
        FTracable = IPtr<ITracable>(Creer<TCustomTracable>(true));
    return FTracable;
}

bool TSerializable::GetTraceActive() { return Tracable()->GetTraceActive(); }
void TSerializable::SetTraceActive(bool AValeur) { Tracable()->SetTraceActive(AValeur); }

QString TSerializable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
    QString r;
    for (const IPtr<ICustomParametre>& p : Parametres())
        if (IPtr<ITracable> t = Supports<ITracable>(p.get()))
            r += t->Tracer(AComplet, ATraceur);
    return r;
}

QString TSerializable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    return TCustomTracable::TracerObjet(this, Texte(ClasseSerialisable()->Nom), AComplet, ATraceur);
}

} // namespace vsm
