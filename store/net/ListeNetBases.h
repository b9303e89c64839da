#pragma once
// The process's open bases in one numbered list: each slot holds a stored base
// and its store, the slot's position is the base number used everywhere, and
// the current base is the slot of the process-wide current base number. The
// list is registered in the extension registry under IListeNetBases; the
// global functions below reach it there. Subscribers of its publisher learn
// of every addition and removal. Main thread only.

#include "core/objects/ObjetInterfacable.h"
#include "core/objects/PublishSubscribe.h"
#include "store/net/I_PersonnalisationNetBase.h"
#include "store/xi/MajGlobalesTablesXi.h"

#include <QtCore/QString>

#include <vector>

namespace vsm {

class TBaseXi;
class TNetBase;

// A slot: both null when free.
struct TypeCoupleBaseXiNetBase {
    TNetBase* NetBase = nullptr;
    TBaseXi* BaseXi = nullptr;
};

enum TypeEvenementListeBase : uint8_t { ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression };

// Notifies on a path of one element, the event's name; the argument is the
// slot's TypeCoupleBaseXiNetBase.
class TPublisherListeBases : public TPublisher {
public:
    static QStringList EvenementListeBases(TypeEvenementListeBase AEvenement);
    void NotifierEvenementListeBases(TypeEvenementListeBase AEvenement, TypeCoupleBaseXiNetBase& ACouple);
    // The event of a name (for subscribers that receive the path); false for an unknown name.
    static bool QuelEvenementListeBases(const QString& ANom, TypeEvenementListeBase& AEvenement);
};

struct IListeNetBases : IInterface {
    static constexpr TGUID IID = "{EAF488C5-1CE3-432A-96DD-5765B411D1AD}"_guid;
    // The instanciator's published base.
    virtual TNetBase* GetBasePubliee() = 0;
    virtual void GetInstanciateur(IPtr<IInstanciateurBase>& AInstanciateur) = 0;
    virtual TPublisherListeBases* GetPublisher() = 0;
    // Creates the pair of number ANumero with AInstanciateur (null: the list's
    // own) and answers the stored base. An occupied number is refused
    // (EListError): the base open there is never replaced unseen.
    virtual TNetBase* CreerBase(int32_t ANumero, IInstanciateurBase* AInstanciateur) = 0;
    // Null beyond the slots (which do not grow) and for a free slot.
    virtual TNetBase* GetNetBase(int32_t ANumero) = 0;
    virtual TBaseXi* GetBaseXi(int32_t ANumero) = 0;
    // Frees the pair (stored base, then store); the slot stays, free. Nothing for a free slot.
    virtual void SupprimerBase(int32_t ANumero) = 0;
    // -1 for a base not in the list (and for null).
    virtual int32_t NumeroDe(TNetBase* ANetBase) = 0;
    virtual bool EstOccupe(int32_t ANumero) = 0;
    virtual bool EstBaseChargee(int32_t ANumero) = 0;
    // Occupied and its work session is active.
    virtual bool EstBaseModifiee(int32_t ANumero) = 0;
    // Each only for a loaded base, else empty: the file name of the path, the
    // display name, the folder of the path (with its final separator).
    virtual void NomFichierBase(int32_t ANumero, QString& ANom) = 0;
    virtual void NomAffichageBase(int32_t ANumero, QString& ANom) = 0;
    virtual void DossierBase(int32_t ANumero, QString& ADossier) = 0;
    // The first slot without a stored base, else the number of slots.
    virtual int32_t PremierNumeroLibre() = 0;
    // Frees every pair and empties the list.
    virtual void Vider() = 0;
};

class TListeNetBases : public TObjetInterfacable, public IListeNetBases {
    VSM_INTERFACES(TObjetInterfacable, IListeNetBases)
public:
    // AMajGlobales, when given, is told of every store added (and of null when it goes).
    explicit TListeNetBases(IPtr<IInstanciateurBase> AInstanciateur, IPtr<IMajGlobalesTablesXi> AMajGlobales = nullptr);
    ~TListeNetBases() override;

    TNetBase* GetBasePubliee() override;
    void GetInstanciateur(IPtr<IInstanciateurBase>& AInstanciateur) override;
    TPublisherListeBases* GetPublisher() override { return &FPublisher; }
    TNetBase* CreerBase(int32_t ANumero, IInstanciateurBase* AInstanciateur) override;
    TNetBase* GetNetBase(int32_t ANumero) override;
    TBaseXi* GetBaseXi(int32_t ANumero) override;
    void SupprimerBase(int32_t ANumero) override;
    int32_t NumeroDe(TNetBase* ANetBase) override;
    bool EstOccupe(int32_t ANumero) override;
    bool EstBaseChargee(int32_t ANumero) override;
    bool EstBaseModifiee(int32_t ANumero) override;
    void NomFichierBase(int32_t ANumero, QString& ANom) override;
    void NomAffichageBase(int32_t ANumero, QString& ANom) override;
    void DossierBase(int32_t ANumero, QString& ADossier) override;
    int32_t PremierNumeroLibre() override;
    void Vider() override;

    int32_t NombreEmplacements() const { return int32_t(FCouples.size()); }

private:
    // The loaded base of that number, or null.
    TNetBase* BaseChargee(int32_t ANumero);
    static void Liberer(TypeCoupleBaseXiNetBase& ACouple);

    std::vector<TypeCoupleBaseXiNetBase> FCouples;
    IPtr<IInstanciateurBase> FInstanciateur;
    TPublisherListeBases FPublisher;
    IPtr<IMajGlobalesTablesXi> FMajGlobales;
};

// Short access to the registered list; each answers null, false or empty
// when no list is registered.
IPtr<IListeNetBases> GetListeNetBases();
TNetBase* GetNetBase(int32_t ANumero);
TNetBase* GetNetBaseCourante();
TBaseXi* GetBaseXi(int32_t ANumero);
TBaseXi* GetBaseXiCourante();
void SupprimerBase(int32_t ANumero);
bool EstBaseOccupee(int32_t ANumero);
bool EstBaseChargee(int32_t ANumero);
bool EstBaseModifiee(int32_t ANumero);
void NomFichierBase(int32_t ANumero, QString& ANom);
void NomAffichageBase(int32_t ANumero, QString& ANom);
void DossierBase(int32_t ANumero, QString& ADossier);
// 0 without a list.
int32_t PremierNumeroLibre();

} // namespace vsm
