#pragma once
// The publisher of the application-level events ["API", object, operation,
// number], with the operations that build and read their paths, the nested
// switch-off of the "API" branch and the API blocking signal.

#include "core/objects/PublishSubscribe.h"
#include "core/objects/Type_PublishSubscribeStd.h"

namespace vsm {

class TPublisherStd : public TPublisher {
public:
    TPublisherStd() = default;

    // True when this publisher must publish nothing.
    virtual bool EstInactif() = 0;
    // Switch the "API" branch off / on once per call (not counted).
    virtual void InhiberEvenementsBase();
    virtual void DesinhiberEvenementsBase();

    // ["API", AObjetRef], then the operation's name when the operation or the
    // identifier is not 0, then the identifier in decimal when it is not 0.
    static QStringList EvenementApi(const QString& AObjetRef, TypeOperation AOperation, uint32_t AIdentifiant);
    // "API" followed by AElements.
    static QStringList EvenementApi(const QStringList& AElements);
    // Unless inactive, notifies the path EvenementApi builds.
    void NotifierApi(const QString& AObjetRef, TypeOperation AOperation, void* AArg, uint32_t AIdentifiant = 0);

    // Readers of received paths (AHaut is the highest index, as received).
    // The operation named exactly AElement; cNotifGenerique when none is.
    static TypeOperation QuelleOperation(const QString& AElement);
    // AElement as an unsigned decimal number; 0 when it is not one.
    static uint32_t QuelArticle(const QString& AElement);
    // The number in element 0.
    static uint32_t Article(const QStringList& AEvenement, int AHaut);
    // [operation, number].
    static TypeOperation OpEtArticle(const QStringList& AEvenement, int AHaut, uint32_t& AArticle);
    // [name, operation, number]: the store's paths as a subscriber of ["XICS"] receives them.
    static TypeOperation NetXiOpEtArticle(const QStringList& AEvenement, int AHaut, uint32_t& AArticle, QString& ANom);
    // [operation, parameter].
    static TypeOperation OpEtParametre(const QStringList& AEvenement, int AHaut, QString& AParametre);

    // Nested switch-off of the "API" branch: off from the first call, on again
    // when the last matching call ends. An unmatched call does nothing.
    void InhiberAffichage();
    void DesinhiberAffichage();
    // Nested API blocking: ["MONO", "ON"] is notified when it starts, ["MONO",
    // "OFF"] when it ends. Nothing happens while the publisher is inactive.
    void BloquerApi();
    void DebloquerApi();
    bool BlocageApi() const { return FCompteurBlocageApi > 0; }

    int32_t CompteurInhibationAffichage() const { return FCompteurInhibationAffichage; }
    int32_t CompteurBlocageApi() const { return FCompteurBlocageApi; }

private:
    int32_t FCompteurInhibationAffichage = 0;
    int32_t FCompteurBlocageApi = 0;
};

} // namespace vsm
