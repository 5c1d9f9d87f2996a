/*
 * Supplies a transition that takes no time: preparing does nothing, and running calls the
 * completion action, if there is one, before it returns. Code placed after the run call therefore
 * executes after the action.
 */
#include "screens/manager/UScreenBaseAnimation.h"

void UScreenBaseAnimation::PrepareForInAnimation(UScreen& /*uScreen*/, DataBundle* /*hashtable*/) {}

void UScreenBaseAnimation::PrepareForOutAnimation(UScreen& /*uScreen*/, DataBundle* /*hashtable*/) {
}

void UScreenBaseAnimation::RunScreenInAnimation(UScreen& /*uScreen*/, DataBundle* /*hashtable*/,
                                                Action action) {
    if (action) action();
}

void UScreenBaseAnimation::RunScreenOutAnimation(UScreen& /*uScreen*/, DataBundle* /*hashtable*/,
                                                 Action action) {
    if (action) action();
}
