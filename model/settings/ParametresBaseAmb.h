#pragma once
// What every settings object of a school base shares, above the stored
// block's link (TParametresBasePersistants): the defaults of a new base, the
// replay of a recorded change, the value boxes a setter records, and the
// publication of a change under "PARAMBASE".
//
// A setter takes one of three shapes:
// - one value: equal to the stored one, nothing happens; otherwise
//   SauvegarderAvantModification, assign, and unless SansJournalisation record
//   one unnamed box under the setting's index;
// - a group of values: only the members that differ are recorded, each under
//   its short name, and nothing happens when none differs; a replay starts
//   from the current values and overwrites the members present;
// - an indexed value: the index always goes in the list under its own name,
//   with the new value (or the changed members of an indexed group) beside it.
// A publication comes after the assignment and the recording, whether or not
// the change was recorded.
//
// The event path of a settings object is ["PARAMBASE", class name, operation
// name (left out for cNotifGenerique), parameter name (when given)]. Settings
// objects only publish cNotifApresModification, with the new value as argument.

#include "core/objects/PublishSubscribe.h"
#include "core/objects/Type_PublishSubscribeStd.h"
#include "store/commands/ParametresBasePersistants.h"

namespace vsm {

class TParametresBaseAmb : public TParametresBasePersistants {
public:
    // Declares the value-box classes under the meta-information lock.
    TParametresBaseAmb();
    ~TParametresBaseAmb() override;

    // The meta-information of the eight value-box classes a settings command
    // carries (Booleen, Integer, Cardinal, String, Real, DateTime, Int64, Domaine).
    static void DeclarerTypesParametres();

    // Puts the defaults of a new base into the object.
    virtual void Initialiser() = 0;
    // Replays one recorded change through the setter of that index; an index
    // the object does not know is ignored. The value of a single setting is
    // under the empty name.
    virtual void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) = 0;

    // The stored base's entry points.
    void AppliquerModificationParametre(int32_t ANumeroParametre, const TDictionnaireParametres& AParametres) override;
    void Reinitialiser() override { Initialiser(); }

    // ["PARAMBASE", AClasse, operation, parameter] as described above.
    static QStringList CheminParametreBase(const QString& AClasse, TypeOperation AOperation,
                                           const QString& ANomParametre);
    QStringList CheminParametreBase(TypeOperation AOperation, const QString& ANomParametre) const;
    // The class name in the event path ("TParametresGrille").
    QString NomClasse() const;

    // Subscribes (AAbonner) or unsubscribes at the path of this object; false
    // without a publisher, else what the publisher answers.
    bool GestionAbonnementParametreBase(bool AAbonner, TypeOperation AOperation, const QString& ANomParametre,
                                        const TypeCallbackNotification& ACallback);

protected:
    // The steps of a setter, under the names the settings use.
    void SauvegarderAvantModification() { AvantModification(); }
    bool SansJournalisation() { return DiffusionInactive(); }
    // A forced change is recorded even when SansJournalisation answers true,
    // as long as the base keeps a journal inside a transaction.
    void JournaliserModification(uint32_t AIndex, const TArrayParametres& AParametres, bool AForcer = false) {
        EnregistrerModificationParametre(int32_t(AIndex), AParametres, AForcer);
    }
    // Records one unnamed value unless SansJournalisation.
    void JournaliserValeur(uint32_t AIndex, IPtr<ICustomParametre> AParametre);

    // Publishes cNotifApresModification of ANomParametre with AArg; nothing
    // without a publisher.
    void NotifierApresModification(const QString& ANomParametre, void* AArg);

public:
    // Value boxes, unnamed by default.
    static IPtr<ICustomParametre> CreerParametreBooleen(bool AValeur, const QString& ANom = QString());
    static IPtr<ICustomParametre> CreerParametreInteger(int32_t AValeur, const QString& ANom = QString());
    static IPtr<ICustomParametre> CreerParametreCardinal(uint32_t AValeur, const QString& ANom = QString());
    static IPtr<ICustomParametre> CreerParametreString(const QString& AValeur, const QString& ANom = QString());
    static IPtr<ICustomParametre> CreerParametreReal(double AValeur, const QString& ANom = QString());
    static IPtr<ICustomParametre> CreerParametreDateTime(TDateTime AValeur, const QString& ANom = QString());
    static IPtr<ICustomParametre> CreerParametreInt64(int64_t AValeur, const QString& ANom = QString());
    static IPtr<ICustomParametre> CreerParametreDomaine(const TypeDomaine& AValeur, const QString& ANom = QString());
};

// Publishes at the path of a settings object (Notifier of the publisher: the
// subscribers of the path and of every shorter prefix, deepest first; nothing
// while a node of the path is switched off).
void NotifierParametreBase(TPublisher* APublisher, const TParametresBaseAmb* AParametreBase, TypeOperation AOperation,
                           void* AArg, const QString& ANomParametre);

} // namespace vsm
