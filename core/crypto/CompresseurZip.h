#pragma once
// The base of the zip writers: the concrete writer that archives bases derives
// from it and knows the archive format.

#include <QtCore/QString>

class QIODevice;

namespace vsm {

class TCompresseurZip {
public:
    TCompresseurZip() = default;
    virtual ~TCompresseurZip();
    TCompresseurZip(const TCompresseurZip&) = delete;
    TCompresseurZip& operator=(const TCompresseurZip&) = delete;

    // Names the archive file to write.
    virtual void SetNomFichierZip(const QString& ANomFichierZip, bool AForcerExtensionZip) = 0;
    // Adds one file of the disk, stored under ANomFichier.
    virtual bool AjouterFichier(const QString& ANomFichier, bool AAvecBaseDirectory,
                                const QString& ANomFichierDisque) = 0;
    // Adds one entry read from AStream; this base adds nothing and answers false.
    virtual bool AjouterFichierDepuisStream(const QString& ANomFichier, QIODevice& AStream, bool AAvecBaseDirectory);

protected:
    // Names the archive when ANomFichierZip is not empty. A derived writer's
    // constructor calls it once the writer is ready: a virtual call from this
    // base's constructor would not reach the derived class.
    void Nommer(const QString& ANomFichierZip, bool AForcerExtensionZip);
};

} // namespace vsm
