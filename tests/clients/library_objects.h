// Objects and clients for the tests of the families that no conversion calls.
#pragma once

#include "binding/stream.h"
#include "clients/graphics/pictal_port.h"
#include "clients/graphics/port.h"
#include "tests/support/fake_library.h"

namespace vorn::test {

// Answers the methods of every kind of port.
inline const vusk::Class& anyPortClass() {
    static const vusk::Class instance = [] {
        _t_TORLGStatePortInterface state;
        state.IsGStatePort = [](VUSKContainer) { return 1u; };
        return vusk::Class("AnyPort", _t_TORLPortInterface(), state, _t_TORLPictalPortInterface());
    }();
    return instance;
}

// As a library makes an object that starts at 0.
template <class... Class>
VUSKContainer newUnownedObject(const Class&... objectClass) {
    return vusk::make<FakeObject>(objectClass...).disown();
}

// A factory whose memory streams have their methods, and nothing in them.
inline _t_VUSKStreamFactoryInterface memoryStreams() {
    _t_VUSKStreamFactoryInterface factory;
    factory.NewPositionableMemoryStream = [](VUSKContainer* stream) {
        static const vusk::Class streams("EmptyStream", _t_VUSKSimpleStreamInterface(),
                                         _t_VUSKRewindableStreamInterface(), _t_VUSKPositionableStreamInterface());
        *stream = newUnownedObject(streams);
        return VUSKErrorRef();
    };
    return factory;
}

// The library's object around a client. It starts at 0.
inline VUSKContainer newClientOwner(const vusk::Class& objectClass, void* client, void (*release)(void*)) {
    auto owner = vusk::make<FakeObject>(objectClass);
    owner->setInstance(vusk::intern("Client"), client, release);
    return owner.disown();
}

// Checks that a callback's answer is alive and carries no reference, and destroys it.
inline void expectHandedOver(VUSKContainer object) {
    ASSERT_TRUE(object);
    EXPECT_EQ(object->references, 0u);
    DeleteUnownedContainer(object);
}

// Every client that is alive has one block of the library's memory.
inline auto liveBlocks() { return vusk::controls().liveCounts().memoryBlocks; }

}  // namespace vorn::test
